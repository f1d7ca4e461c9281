#pragma once
// Builds a character's look from its parts and closes and opens its eyes.

#include "engine/core/component.h"
#include "engine/render/property_block.h"

class CharacterCombiner : public engine::Component {
public:
    /// Shows the closed-eye face and opens the eyes again shortly after.
    virtual void SECL() {}
    /// Puts the character in its base pose and rebuilds its look.
    virtual void Recombine() {}

    /// The shader overrides the combiner gives its merged character.
    engine::PropertyBlock combinedPropertyBlock;
};
