#pragma once
// Seven groups of four obstacles, each showing one of two variants: items 0 and 1, or items 2
// and 3. One coin at start chooses the variant of every group; afterwards an object with a
// group's tag entering the switcher's trigger volume flips that group's coin alone.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class ObstacleVariantSwitcher : public engine::Component {
public:
    using Group = std::array<engine::Ref<engine::Object>, 4>;
    static constexpr int groupCount = 7;

    Group variantGroup1, variantGroup2, variantGroup3, variantGroup4, variantGroup5, variantGroup6, variantGroup7;
    std::string groupTag1{"VariantGroup1"}, groupTag2{"VariantGroup2"}, groupTag3{"VariantGroup3"},
        groupTag4{"VariantGroup4"}, groupTag5{"VariantGroup5"}, groupTag6{"VariantGroup6"},
        groupTag7{"VariantGroup7"};

    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;

    /// Group 1..7.
    Group& GroupAt(int k);
    const std::string& TagOf(int k) const;

private:
    /// Shows items 0 and 1 of `g` when `coin` is 1, items 2 and 3 when it is 0.
    static void Show(Group& g, int coin);
};
