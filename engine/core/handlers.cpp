/*
 * Finds handlers by name and converts the stored argument to the type a handler takes, giving 0 or
 * empty text when the kind does not fit.
 */
#include "engine/core/handlers.h"

#include <cmath>
#include <limits>

namespace engine {

// Copies the entries, so a base table has to be included before the entries that replace its own.
HandlerTable& HandlerTable::include(const HandlerTable* other) {
    if (other)
        for (const auto& e : other->entries_) entries_.push_back(e);
    return *this;
}

const HandlerEntry* HandlerTable::find(std::string_view name) const {
    // Later entries win, so a derived table can replace a base's handler.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

int HandlerTable::as_int(const HandlerArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) {
        // The bound keeps the cast inside int's range: -3.9 gives -3, while 2.5e9 or NaN gives 0.
        if (!std::isfinite(*f) || std::abs(*f) > 2.0e9f) return 0;
        return static_cast<int>(*f);
    }
    return 0;
}

float HandlerTable::as_float(const HandlerArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.0f;
}

std::string HandlerTable::as_text(const HandlerArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}

}  // namespace engine
