#pragma once
// A sound clip: a name and a length in seconds. Scenes make clips once and sources share them.

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    /// A negative or non-finite length counts as 0.
    AudioClip(std::string name, float length);

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
