#include "engine/input/camera_feed.h"

#include <algorithm>

#include "engine/core/missing.h"

namespace engine {

namespace {
// A requested side beyond this is taken as this: a picture is never allowed to exhaust memory.
constexpr int kLargestSide = 4096;
constexpr int kTestSquare = 8;

int requested_side(int asked) {
    return std::clamp(asked, 0, kLargestSide);
}
}  // namespace

CameraImage make_test_image(int width, int height) {
    CameraImage image;
    image.width = std::clamp(width, 0, kLargestSide);
    image.height = std::clamp(height, 0, kLargestSide);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const int wide = std::max(image.width - 1, 1);
    const int high = std::max(image.height - 1, 1);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Color32& c = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            c.r = static_cast<unsigned char>(x * 255 / wide);
            c.g = static_cast<unsigned char>(y * 255 / high);
            c.b = ((x / kTestSquare + y / kTestSquare) % 2) ? 255 : 0;
            c.a = 255;
        }
    }
    return image;
}

CameraFeed::CameraFeed(std::shared_ptr<const CameraChannel> channel, int width, int height)
    : channel_(std::move(channel)),
      requested_width_(requested_side(width)),
      requested_height_(requested_side(height)) {
    need(channel_.get(), "camera device");
}

void CameraFeed::stop() {
    playing_ = false;
}

int CameraFeed::width() const {
    if (channel_->frame) return channel_->frame->width;
    return requested_width_ ? requested_width_ : requested_side(channel_->default_width);
}

int CameraFeed::height() const {
    if (channel_->frame) return channel_->frame->height;
    return requested_height_ ? requested_height_ : requested_side(channel_->default_height);
}

const std::vector<Color32>& CameraFeed::pixels() const {
    if (playing_) refresh();
    return image_.pixels;
}

void CameraFeed::refresh() const {
    if (filled_ && version_ == channel_->version) return;
    image_ = channel_->frame ? *channel_->frame : make_test_image(width(), height());
    filled_ = true;
    version_ = channel_->version;
}

}  // namespace engine
