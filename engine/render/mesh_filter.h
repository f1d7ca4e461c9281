#pragma once
// Holds the mesh a MeshRenderer draws: the shared mesh as assigned, or an own copy made on first
// access of mesh() (changes to it touch no other user of the shared one).

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& o) : Component(o), mesh_(o.mesh_) {}

    const MeshRef& shared_mesh() const { return mesh_; }
    void set_shared_mesh(MeshRef m) {
        mesh_ = std::move(m);
        own_ = false;
    }
    /// This filter's own mesh: a copy of the shared one (or a new empty mesh), made once.
    const MeshRef& mesh();
    /// Makes `m` this filter's own mesh.
    void set_mesh(MeshRef m) {
        mesh_ = std::move(m);
        own_ = true;
    }
    bool owns_mesh() const { return own_; }

private:
    MeshRef mesh_;
    bool own_ = false;
};

}  // namespace engine
