#pragma once
// One line of the headless transcript: what happened (its kind), what a player reads of it (its
// fields) and how a person reads it (its text form). The same line is printed as text, after
// its game time, or as one JSON object for tools that read a run:
//
//     Line("countdown", "countdown: {digit}").with("digit", 3)
//     [   12.42] countdown: 3
//     {"time":12.417,"kind":"countdown","text":"countdown: 3","fields":{"digit":3}}
//
// In the text form "{name}" stands for a field's value and "{name:style}" for it formatted as fmt
// formats it ("{seconds:.1f}"); "{{" and "}}" are braces. A field the form does not name is only
// in the JSON form, where it keeps its type: texts, whole numbers, numbers and yes/no.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace app {

/// How much is printed; a line asks for the least detail that shows it.
enum class Detail { Quiet, Normal, Verbose };
/// Text for people, or one JSON object per line for tools.
enum class Format { Text, JsonLines };

using FieldValue = std::variant<std::string, long long, double, bool>;

struct Field {
    std::string name;
    FieldValue value;
};

class Line {
public:
    Line(std::string kind, std::string form) : kind_(std::move(kind)), form_(std::move(form)) {}

    Line& with(std::string name, std::string value) { return add(std::move(name), std::move(value)); }
    Line& with(std::string name, std::string_view value) { return add(std::move(name), std::string(value)); }
    Line& with(std::string name, const char* value) { return add(std::move(name), std::string(value)); }
    Line& with(std::string name, bool value) { return add(std::move(name), value); }
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    Line& with(std::string name, T value) {
        return add(std::move(name), static_cast<long long>(value));
    }
    template <typename T>
        requires std::is_floating_point_v<T>
    Line& with(std::string name, T value) {
        return add(std::move(name), static_cast<double>(value));
    }

    const std::string& kind() const { return kind_; }
    const std::string& form() const { return form_; }
    const std::vector<Field>& fields() const { return fields_; }
    /// The field called `name`, or nullptr.
    const FieldValue* field(std::string_view name) const;

    /// The text form, without the time.
    std::string text() const;
    /// The JSON object of the line at game time `time`, on one line: the time, the kind, the
    /// text form and the fields.
    std::string json(double time) const;

private:
    Line& add(std::string name, FieldValue value);

    std::string kind_;
    std::string form_;
    std::vector<Field> fields_;
};

/// Where a watcher hands its lines: the transcript prints one when its detail reaches `least`.
using Say = std::function<void(const Line& line, Detail least)>;

/// A JSON string literal of `text`, quotes included.
std::string JsonString(std::string_view text);

}  // namespace app
