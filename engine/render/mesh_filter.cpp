/*
 * Copies the held mesh before handing it out, unless own_ already marks it as the filter's own.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

const MeshRef& MeshFilter::mesh() {
    if (!own_) {
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        own_ = true;
    }
    return mesh_;
}

}  // namespace engine
