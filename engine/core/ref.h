#pragma once
// Checked references: a Ref knows when its object or component has been destroyed, and reading
// through a missing Ref throws engine::Missing (which ends the current call).

#include <cstddef>
#include <memory>
#include <source_location>
#include <type_traits>

#include "engine/core/missing.h"

namespace engine {

struct LifeToken {
    bool alive = true;
};

/// Base of everything a Ref can point at: carries the token that tells whether it still exists.
class Lifetime {
public:
    const std::shared_ptr<LifeToken>& life() const { return life_; }
    bool alive() const { return life_->alive; }

protected:
    Lifetime() = default;
    Lifetime(const Lifetime&) : life_(std::make_shared<LifeToken>()) {}
    Lifetime& operator=(const Lifetime&) = delete;
    void end_life() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p), life_(p ? p->life() : nullptr) {}
    Ref(T& p) : Ref(&p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : p_(o.raw()), life_(o.token()) {}

    /// True while the target exists.
    bool alive() const { return p_ && life_ && life_->alive; }
    explicit operator bool() const { return alive(); }
    /// The target, or nullptr when it is missing.
    T* get() const { return alive() ? p_ : nullptr; }
    T& deref(std::source_location where = std::source_location::current()) const {
        if (!alive()) throw Missing(p_ ? "destroyed object" : "missing object", where);
        return *p_;
    }
    T& operator*() const { return deref(); }
    T* operator->() const { return &deref(); }

    void reset() {
        p_ = nullptr;
        life_.reset();
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return !alive(); }
    bool operator==(const T* o) const { return get() == o; }

    T* raw() const { return p_; }
    const std::shared_ptr<LifeToken>& token() const { return life_; }

private:
    T* p_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

/// Converts a Ref of a base to a Ref of a derived type (empty when it is not one).
template <class T, class U>
Ref<T> ref_cast(const Ref<U>& r) {
    if (auto* p = dynamic_cast<T*>(r.get())) return Ref<T>(p);
    return {};
}

}  // namespace engine
