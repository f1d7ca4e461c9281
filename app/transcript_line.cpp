/*
 * Builds the two printed forms of a line from its kind, its form and its typed fields. text()
 * walks the form and replaces each placeholder through field() and Formatted; json() embeds that
 * same text and then writes each field through JsonValue. Strings and names pass through
 * JsonString on the way into JSON, which keeps the object valid and on one line.
 */
#include "app/transcript_line.h"

#include <fmt/format.h>

#include <cmath>

namespace app {

namespace {

std::string Plain(const FieldValue& v) {
    struct {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(long long n) const { return fmt::format("{}", n); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(bool b) const { return b ? "yes" : "no"; }
    } plain;
    return std::visit(plain, v);
}

std::string Formatted(const FieldValue& v, std::string_view style) {
    if (style.empty()) return Plain(v);
    // Doubled braces give single ones, so the style ".1f" becomes the pattern "{:.1f}".
    const std::string pattern = fmt::format("{{:{}}}", style);
    try {
        // A yes/no value is styled as its word: ">5" pads "yes" to five places.
        if (const auto* b = std::get_if<bool>(&v)) return fmt::format(fmt::runtime(pattern), Plain(*b));
        return std::visit([&](const auto& x) { return fmt::format(fmt::runtime(pattern), x); }, v);
    } catch (const fmt::format_error&) {
        // A style that doesn't fit the value's type, such as ".1f" on a text, throws while
        // formatting; the plain value is printed instead.
        return Plain(v);
    }
}

std::string JsonValue(const FieldValue& v) {
    struct {
        std::string operator()(const std::string& s) const { return JsonString(s); }
        std::string operator()(long long n) const { return fmt::format("{}", n); }
        // JSON has no infinity or NaN, so these become null.
        std::string operator()(double d) const { return std::isfinite(d) ? fmt::format("{}", d) : "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
    } json;
    return std::visit(json, v);
}

}  // namespace

// A name given twice keeps its first position and takes the later value, so no key repeats in the
// JSON.
Line& Line::add(std::string name, FieldValue value) {
    for (Field& f : fields_)
        if (f.name == name) {
            f.value = std::move(value);
            return *this;
        }
    fields_.push_back({std::move(name), std::move(value)});
    return *this;
}

// The pointer leads into the line's own list; adding another field may move the list and leave it
// dangling.
const FieldValue* Line::field(std::string_view name) const {
    for (const Field& f : fields_)
        if (f.name == name) return &f.value;
    return nullptr;
}

std::string Line::text() const {
    std::string out;
    const std::string_view form = form_;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const char c = form[i];
        // Checked before placeholders, since "{{" would otherwise open one: "{{x}}" reads "{x}".
        if ((c == '{' || c == '}') && i + 1 < form.size() && form[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        // A lone "}" or a "{" that is never closed is copied as it stands.
        const std::size_t close = c == '{' ? form.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            continue;
        }
        const std::string_view inside = form.substr(i + 1, close - i - 1);
        // Only the first colon splits: "seconds:.1f" gives the name "seconds" and the style ".1f".
        // Without a colon the whole inside is the name.
        const std::size_t colon = inside.find(':');
        const std::string_view name = inside.substr(0, colon);
        const std::string_view style = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
        // A field the line lacks stays visible as its placeholder: a fault of the line's maker.
        if (const FieldValue* v = field(name)) out += Formatted(*v, style);
        else out += form.substr(i, close - i + 1);
        // Stops on the closing brace; the loop's own step moves past it.
        i = close;
    }
    return out;
}

std::string Line::json(double time) const {
    std::string out = fmt::format("{{\"time\":{},\"kind\":{},\"text\":{},\"fields\":{{",
                                  std::isfinite(time) ? fmt::format("{:.3f}", time) : "null", JsonString(kind_),
                                  JsonString(text()));
    bool first = true;
    for (const Field& f : fields_) {
        if (!first) out += ',';
        first = false;
        out += JsonString(f.name);
        out += ':';
        out += JsonValue(f.value);
    }
    // Appended directly, not through fmt, so these are two real braces: one ends the fields, the
    // other the line.
    out += "}}";
    return out;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the test for
        // control characters below; unsigned, they are copied unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) out += fmt::format("\\u{:04x}", c);
                else out += ch;
        }
    }
    out += '"';
    return out;
}

}  // namespace app
