#pragma once
// The frame rate in a corner of the screen: a tenth of a second after each reading it takes the
// rate of that one frame, rounded to a whole number (halves to the even neighbour), and shows it
// for half a second. While the game's time runs faster or slower than real time it shows that
// instead.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/time/routine.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect.h"

class FpsLabel : public engine::Component, public engine::GuiDrawer {
public:
    static constexpr std::string_view fpsPrefixText = "FPS ";
    static constexpr std::string_view timeScaleText = "Time runs at another pace";
    /// Where the label stands on the screen, in pixels from the top-left corner.
    static constexpr engine::Rect labelRect{{5.0f, 40.0f}, {100.0f, 25.0f}};
    static constexpr int drawingDepth = 2;

    std::string fpsText;
    float frameRate = 0.0f;

    void on_enable() override;
    void on_start() override;
    void on_gui() override;

    /// "60" for 60.4 and 60.5, "62" for 61.5: the nearest whole number, halves to the even one.
    static std::string RateText(double rate);

private:
    engine::Routine Measure();
};
