/*
 * Parses JSON by recursive descent over a string view, with one position, i_, that only moves
 * forward. Value looks at the next character and hands over to the method for that kind; objects
 * and arrays call Value again for their contents. A failure at any depth returns an empty optional
 * that the callers pass up, so no partial result gets out. Whole then checks that nothing but
 * blanks is left.
 */
#include "tests/support/json_reader.h"

#include <charconv>

namespace testsupport {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::optional<Json> Whole() {
        auto v = Value();
        Blanks();
        // Leftover text is caught here: in "01" Number stops after the 0, and the 1 still unread
        // makes the result empty.
        if (!v || i_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void Blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    bool Eat(char c) {
        Blanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool Word(std::string_view w) {
        // What follows the word is not checked: "truex" matches, and the x is refused by whichever
        // caller looks next.
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }

    std::optional<Json> Value() {
        Blanks();
        if (i_ >= s_.size()) return std::nullopt;
        const char c = s_[i_];
        if (c == '{') return ObjectValue();
        if (c == '[') return ArrayValue();
        if (c == '"') {
            auto text = String();
            if (!text) return std::nullopt;
            return Json{*text};
        }
        if (Word("true")) return Json{true};
        if (Word("false")) return Json{false};
        if (Word("null")) return Json{nullptr};
        // Anything else lands here, so a bare word fails for want of a digit.
        return Number();
    }

    std::optional<Json> ObjectValue() {
        // Value has seen the opening brace but not consumed it.
        ++i_;
        auto members = std::make_shared<Json::Object>();
        if (Eat('}')) return Json{members};
        do {
            Blanks();
            // A comma must be followed by another key, so {"a":1,} fails here on the closing
            // brace.
            auto key = String();
            if (!key || !Eat(':')) return std::nullopt;
            auto v = Value();
            if (!v) return std::nullopt;
            // Duplicate keys are all kept, in order; Json::get finds the first.
            members->emplace_back(std::move(*key), std::move(*v));
        } while (Eat(','));
        if (!Eat('}')) return std::nullopt;
        return Json{members};
    }

    std::optional<Json> ArrayValue() {
        ++i_;
        auto items = std::make_shared<Json::Array>();
        if (Eat(']')) return Json{items};
        do {
            auto v = Value();
            if (!v) return std::nullopt;
            items->push_back(std::move(*v));
        } while (Eat(','));
        if (!Eat(']')) return std::nullopt;
        return Json{items};
    }

    std::optional<std::string> String() {
        if (i_ >= s_.size() || s_[i_] != '"') return std::nullopt;
        ++i_;
        std::string out;
        while (i_ < s_.size()) {
            // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and get refused as
            // control characters.
            const auto c = static_cast<unsigned char>(s_[i_++]);
            if (c == '"') return out;
            if (c < 0x20) return std::nullopt;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (i_ >= s_.size()) return std::nullopt;
            const char e = s_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code = 0;
                    if (i_ + 4 > s_.size()) return std::nullopt;
                    auto r = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, code, 16);
                    // from_chars stops at the first character that is not a hex digit, so fewer
                    // than four digits leave ptr short.
                    if (r.ptr != s_.data() + i_ + 4) return std::nullopt;
                    i_ += 4;
                    // Enough for the tests: one code unit of the basic plane, as UTF-8.
                    if (code < 0x80) {
                        out += static_cast<char>(code);
                    } else if (code < 0x800) {
                        // Two bytes: 0xe9 gives 0xc0 | 3 = 0xc3, then 0x80 | 0x29 = 0xa9.
                        out += static_cast<char>(0xc0 | (code >> 6));
                        out += static_cast<char>(0x80 | (code & 0x3f));
                    } else {
                        // Three bytes: 0x20ac gives 0xe2, 0x82, 0xac.
                        out += static_cast<char>(0xe0 | (code >> 12));
                        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
                        out += static_cast<char>(0x80 | (code & 0x3f));
                    }
                    break;
                }
                default: return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<Json> Number() {
        // JSON's grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
        const std::size_t start = i_;
        // Tells whether at least one digit was read, which is what refuses "1." and "1e".
        auto digits = [&] {
            const std::size_t from = i_;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            return i_ > from;
        };
        if (i_ < s_.size() && s_[i_] == '-') ++i_;
        if (i_ < s_.size() && s_[i_] == '0') ++i_;
        else if (!digits()) return std::nullopt;
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            if (!digits()) return std::nullopt;
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (!digits()) return std::nullopt;
        }
        double d = 0;
        // The scan above sets the range, since from_chars alone would also take "inf" or "nan".
        auto r = std::from_chars(s_.data() + start, s_.data() + i_, d);
        if (r.ptr != s_.data() + i_) return std::nullopt;
        return Json{d};
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace

std::optional<Json> ReadJson(std::string_view text) { return Reader(text).Whole(); }

}  // namespace testsupport
