#pragma once
// Reading the screen for the transcript: the text of a label, and whether a player can see it.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace app {

/// The text of an object's label (a canvas label or a text mesh), shown or not.
std::string LabelText(const engine::Object& o);
/// The text of a label a player can see: its object shown and the label on; "" otherwise.
std::string ShownText(const engine::Object& o);
std::string ShownText(const engine::Ref<engine::Text>& label);
/// The captions of the controls a player can press on `panel`, in the panel's order.
std::vector<std::string> Controls(const engine::Object& panel);
/// `text` with its capitals made small ("PLACE" reads "place").
std::string Lowered(std::string text);

}  // namespace app
