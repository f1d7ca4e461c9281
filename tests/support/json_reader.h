#pragma once
// A strict reader of one JSON value, for tests that read what the game writes for tools: objects
// keep their members in order, numbers are doubles, and anything that is not JSON (a trailing
// comma, a bare word, an unescaped control character, text after the value) is refused.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace testsupport {

struct Json {
    using Object = std::vector<std::pair<std::string, Json>>;
    using Array = std::vector<Json>;
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>> value;

    bool is_object() const { return std::holds_alternative<std::shared_ptr<Object>>(value); }
    bool is_string() const { return std::holds_alternative<std::string>(value); }
    bool is_number() const { return std::holds_alternative<double>(value); }
    bool is_bool() const { return std::holds_alternative<bool>(value); }
    bool is_null() const { return std::holds_alternative<std::nullptr_t>(value); }
    const Object& object() const { return *std::get<std::shared_ptr<Object>>(value); }
    const std::string& string() const { return std::get<std::string>(value); }
    double number() const { return std::get<double>(value); }
    /// The member called `name` of an object, or nullptr.
    const Json* get(std::string_view name) const {
        if (!is_object()) return nullptr;
        for (const auto& [k, v] : object())
            if (k == name) return &v;
        return nullptr;
    }
};

/// The value of the whole of `text`, or nothing when it is not exactly one JSON value.
std::optional<Json> ReadJson(std::string_view text);

}  // namespace testsupport
