#pragma once
// The line-up of characters beside the game manager. A stand-in with the list that the daytime
// set-up walks until the line-up work brings the real component under this name and header.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class CharacterLineup : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> characters;
};
