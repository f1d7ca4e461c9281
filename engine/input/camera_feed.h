#pragma once
// A device camera opened at a size: started and stopped, its current picture read as RGBA8.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {

/// A picture: width x height pixels, row by row from the first row (index y * width + x).
struct CameraImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

/// The picture the scripted device's test camera shows at a size: a red ramp along x, a green
/// ramp along y and blue squares of 8 pixels, fully opaque.
CameraImage make_test_image(int width, int height);

/// What one device camera shows; shared by the device and every feed opened on it.
struct CameraChannel {
    std::string name;
    int default_width = 640;
    int default_height = 480;
    std::optional<CameraImage> frame;  // set by the driver; nothing: the test image
    std::uint64_t version = 0;         // counts the changes of `frame`
};

/// A camera opened at a requested size. Pictures arrive only once it plays; stopping keeps
/// the last picture.
class CameraFeed {
public:
    /// `width`/`height` 0 ask for the device's own size.
    CameraFeed(std::shared_ptr<const CameraChannel> channel, int width, int height);

    void play() { playing_ = true; }
    void stop();
    bool is_playing() const { return playing_; }
    const std::string& device_name() const { return channel_->name; }
    /// Size of the pictures this feed delivers.
    int width() const;
    int height() const;
    /// The current picture's pixels as RGBA8, row by row; empty until the feed first plays.
    const std::vector<Color32>& pixels() const;

private:
    void refresh() const;

    std::shared_ptr<const CameraChannel> channel_;
    int requested_width_;
    int requested_height_;
    bool playing_ = false;
    mutable bool filled_ = false;
    mutable std::uint64_t version_ = 0;
    mutable CameraImage image_;
};

}  // namespace engine
