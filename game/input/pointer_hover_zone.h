#pragma once
// The volume that switches the gaze pointer on: while the collider of a world button is inside
// it, the pointer casts its ray. It counts the buttons inside, so that one leaving does not
// switch the pointer off while another is still there; a button hidden or switched off no
// longer counts.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

class PointerHoverZone : public engine::Component {
public:
    /// Tags of world-button colliders outside the interface layer.
    static constexpr std::array<std::string_view, 3> buttonTags = {"WorldButton", "TalkButton", "HelpButton"};

    bool buttonInside = false;

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    void late_step() override;

    /// Buttons counted inside now.
    std::size_t Inside() const { return inside_.size(); }

private:
    static bool MarksButton(const engine::Object& o);
    void Recount();

    std::vector<engine::Ref<engine::Collider>> inside_;
};
