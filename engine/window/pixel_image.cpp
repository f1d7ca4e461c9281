// PNG reading and writing through libpng's simplified interface, and picture comparison.

#include "engine/window/pixel_image.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

// Rows are swapped in pairs from the outside in, so no second buffer is needed. With height 5,
// rows 0 and 1 trade places with 4 and 3, and row 2 stays. A picture with fewer bytes than its
// size calls for is left as it is.
void flip_rows(PixelImage& image) {
    const std::size_t row = static_cast<std::size_t>(std::max(image.width, 0)) * 4;
    if (image.rgba.size() < row * static_cast<std::size_t>(std::max(image.height, 0))) return;
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row,
                         image.rgba.begin() + (image.height - 1 - y) * row);
}

std::string write_png(const std::string& file, const PixelImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return "the picture to write is empty or its pixels do not match its size";
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 lets libpng work it out from the width and format, which suits rows packed
    // without padding.
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        std::string why = png.message;
        png_image_free(&png);
        return "cannot write '" + file + "': " + why;
    }
    return {};
}

PngRead read_png(const std::string& file) {
    PngRead r;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) {
        r.error = "cannot read '" + file + "': " + png.message;
        png_image_free(&png);
        return r;
    }
    // The format must be set before PNG_IMAGE_SIZE, which computes the buffer size from it: 4
    // bytes a pixel here, whatever the file stores.
    png.format = PNG_FORMAT_RGBA;
    r.image.width = static_cast<int>(png.width);
    r.image.height = static_cast<int>(png.height);
    r.image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, r.image.rgba.data(), 0, nullptr)) {
        r.error = "cannot read '" + file + "': " + png.message;
        // A failed decode may leave part of the pixels behind, so the picture is emptied and the
        // caller gets only the error.
        r.image = {};
    }
    png_image_free(&png);
    return r;
}

// Pictures without pixels also give 1, which avoids dividing by zero.
double ImageDifference::differing_share() const {
    return same_size && pixels > 0 ? static_cast<double>(differing_pixels) / static_cast<double>(pixels) : 1.0;
}

// A pixel counts once, by its worst channel: with tolerance 2, channel differences 1, 3, 0, 0
// count it, while 2, 2, 2, 2 do not.
ImageDifference compare_images(const PixelImage& a, const PixelImage& b, int per_pixel_tolerance) {
    ImageDifference d;
    d.same_size = a.width == b.width && a.height == b.height && a.rgba.size() == b.rgba.size();
    if (!d.same_size) return d;
    d.pixels = a.rgba.size() / 4;
    for (std::size_t p = 0; p + 3 < a.rgba.size(); p += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(a.rgba[p + c]) - int(b.rgba[p + c])));
        d.largest = std::max(d.largest, worst);
        if (worst > per_pixel_tolerance) ++d.differing_pixels;
    }
    return d;
}

}  // namespace engine
