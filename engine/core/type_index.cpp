// The world's components by type: one list per concrete type, and for each type asked for,
// which of those lists hold it.
#include "engine/core/type_index.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

// The object's serial decides first, so a component added late to an old object still comes before
// those of newer objects.
bool TypeIndex::made_before(const Component* a, const Component* b) {
    const std::uint64_t oa = a->state_->object_->serial_, ob = b->state_->object_->serial_;
    return oa != ob ? oa < ob : a->state_->serial_ < b->state_->serial_;
}

void TypeIndex::add(Component& c) {
    const std::type_info* type = &typeid(c);
    auto [it, fresh] = list_of_.try_emplace(type, static_cast<std::uint32_t>(types_.size()));
    // Each list sits behind its own pointer because lists_for() keeps addresses of members, which
    // must hold while types_ grows.
    if (fresh) types_.push_back(std::make_unique<OfType>());
    c.state_->type_list_ = it->second;
    auto& members = types_[it->second]->members;
    // Usually the newest; a component added to an older object goes in among the others.
    if (members.empty() || made_before(members.back(), &c)) members.push_back(&c);
    else members.insert(std::upper_bound(members.begin(), members.end(), &c, made_before), &c);
}

void TypeIndex::remove(const std::unordered_set<Component*>& doomed) {
    std::vector<std::uint32_t> touched;
    for (const Component* c : doomed)
        if (c->state_->type_list_ < types_.size()) touched.push_back(c->state_->type_list_);
    std::sort(touched.begin(), touched.end());
    // Each touched list is swept once, however many of the doomed it held.
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (std::uint32_t t : touched)
        std::erase_if(types_[t]->members, [&](Component* c) { return doomed.count(c) > 0; });
}

void TypeIndex::decide(Asked& asked, std::uint32_t list, bool (*is)(Component&)) {
    const auto& members = types_[list]->members;
    // A list holds one concrete type, so its first member answers for all of them. With no member
    // to ask, the question is put off until a later search.
    if (members.empty()) {
        asked.undecided.push_back(list);
        return;
    }
    if (is(*members.front())) asked.lists.push_back(&members);
}

const TypeIndex::Lists& TypeIndex::lists_for(const std::type_info& type, bool (*is)(Component&)) {
    Asked& asked = asked_[&type];
    if (!asked.undecided.empty()) {
        std::vector<std::uint32_t> again;
        // Swapped out first, since decide() may put a still empty list back into undecided during
        // the loop.
        again.swap(asked.undecided);
        for (std::uint32_t list : again) decide(asked, list, is);
    }
    // looked carries over between searches, so only types first seen since the last one are
    // tested.
    for (; asked.looked < types_.size(); ++asked.looked) decide(asked, static_cast<std::uint32_t>(asked.looked), is);
    return asked.lists;
}

void TypeIndex::in_making_order(std::vector<Component*>& found) { std::sort(found.begin(), found.end(), made_before); }

}  // namespace engine
