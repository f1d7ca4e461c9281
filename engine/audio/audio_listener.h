#pragma once
// The listener: one master volume for everything heard. Made with world.service<AudioListener>().

namespace engine {

class World;

class AudioListener {
public:
    explicit AudioListener(World& world) {}

    float volume() const { return volume_; }
    /// Clamped to 0..1; a non-finite value is ignored.
    void set_volume(float volume);

private:
    float volume_ = 1.0f;
};

}  // namespace engine
