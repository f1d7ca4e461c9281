#pragma once
// The world's components by type, so that a search for one type looks only at the components
// of the types that are one, not at every object.

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Component;

class TypeIndex {
public:
    /// Lists which of the types seen so far are a `type`, each list in making order.
    using Lists = std::vector<const std::vector<Component*>*>;

    /// A component joins the list of its own type when it is attached.
    void add(Component& c);
    /// Components on their way out leave their lists.
    void remove(const std::unordered_set<Component*>& doomed);
    /// The lists of the components that are a `type`; `is` tells whether a component is one.
    const Lists& lists_for(const std::type_info& type, bool (*is)(Component&));
    /// Puts components of several lists back in making order (their objects', then their own).
    static void in_making_order(std::vector<Component*>& found);

private:
    struct OfType {
        std::vector<Component*> members;  // in making order
    };
    struct Asked {
        std::size_t looked = 0;               // lists told apart so far
        std::vector<std::uint32_t> undecided;  // lists that were empty when looked at
        Lists lists;
    };
    static bool made_before(const Component* a, const Component* b);
    void decide(Asked& asked, std::uint32_t list, bool (*is)(Component&));

    std::vector<std::unique_ptr<OfType>> types_;
    // By the type_info's address: a type seen under two addresses only costs a second list.
    std::unordered_map<const std::type_info*, std::uint32_t> list_of_;
    std::unordered_map<const std::type_info*, Asked> asked_;
};

}  // namespace engine
