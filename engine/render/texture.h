#pragma once
// A texture's description: size, format, sampling. Headless it holds no pixels.

#include <memory>
#include <string>

namespace engine {

enum class TextureFormat { ARGB32, RGBA32, RGB24, Alpha8, Depth, RFloat, ARGBHalf };
enum class TextureDimension { Flat, Cube };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp, Mirror };

class Texture {
public:
    Texture() = default;
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mip_maps = true)
        : width(width), height(height), format(format), mip_maps(mip_maps) {}
    virtual ~Texture() = default;

    /// A cube map of `size` x `size` faces.
    static std::shared_ptr<Texture> cube(int size, TextureFormat format = TextureFormat::RGBA32);

    std::string name;
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA32;
    TextureDimension dimension = TextureDimension::Flat;
    bool mip_maps = true;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;
    /// False for run-time textures that must never be written with the scene.
    bool saved = true;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
