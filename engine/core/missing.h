#pragma once
// A missing object, a destroyed reference or an index outside its array ends the current call.
// Game code reaches everything through checked access that throws Missing; the engine catches it
// at the boundary of each lifecycle call, delayed step, delayed call and message, and goes on.

#include <cstddef>
#include <source_location>
#include <stdexcept>
#include <string>

namespace engine {

class Missing : public std::runtime_error {
public:
    explicit Missing(const std::string& what,
                     std::source_location where = std::source_location::current());
    /// "file:line" of the throw, used to count failures per site.
    const std::string& site() const { return site_; }

private:
    std::string site_;
};

/// The object behind a pointer, or Missing when there is none.
template <class T>
T& need(T* p, const char* what = "object",
        std::source_location where = std::source_location::current()) {
    if (!p) throw Missing(std::string("missing ") + what, where);
    return *p;
}

/// Checked element access: an index outside the container ends the call.
template <class C>
auto at(C& c, std::ptrdiff_t i, std::source_location where = std::source_location::current())
    -> decltype(c[0]) {
    if (i < 0 || static_cast<std::size_t>(i) >= std::size(c))
        throw Missing("index " + std::to_string(i) + " outside 0.." + std::to_string(std::size(c)),
                      where);
    return c[static_cast<std::size_t>(i)];
}

}  // namespace engine
