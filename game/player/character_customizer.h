#pragma once
// The avatar customiser on the manager object. A stand-in with the look that the ground shade
// check reads (body type, hair type and the hair models) until the customiser work brings the
// real component under this name and header.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class CharacterCustomizer : public engine::Component {
public:
    /// 0 or 1: the body type shown.
    int currentBodyType = 0;
    /// Indexes the hair models of each body type.
    int currentHairType = 0;
    /// Hair models of body type 0 and 1 by hair type; the first child of each carries its renderer.
    std::vector<engine::Ref<engine::Object>> hairModels0, hairModels1;
};
