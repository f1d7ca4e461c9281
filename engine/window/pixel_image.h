#pragma once
// A picture as rows of RGBA bytes (top row first), read from and written to PNG files, and the
// comparison the image tests make between a rendered frame and its reference.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes, the top row first.
    std::vector<std::uint8_t> rgba;
};

/// Turns a picture whose rows were read bottom first (as GL reads them) top row first.
void flip_rows(PixelImage& image);

/// Writes `image` as an 8-bit RGBA PNG; the answer is empty, or why the file could not be written.
std::string write_png(const std::string& file, const PixelImage& image);

/// A PNG file read as RGBA, or why it could not be read.
struct PngRead {
    PixelImage image;
    std::string error;
};
PngRead read_png(const std::string& file);

/// How far two pictures of one size lie apart.
struct ImageDifference {
    bool same_size = false;
    /// Pixels where some channel differs by more than the per-pixel tolerance.
    std::size_t differing_pixels = 0;
    std::size_t pixels = 0;
    /// The largest difference of one channel anywhere.
    int largest = 0;
    /// differing_pixels over all pixels (1 when the sizes differ).
    double differing_share() const;
};
ImageDifference compare_images(const PixelImage& a, const PixelImage& b, int per_pixel_tolerance);

}  // namespace engine
