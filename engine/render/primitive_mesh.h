#pragma once
// Generated meshes of the usual shapes, centred on the origin, facing outward (front faces wind
// clockwise seen from outside, normals and uvs included):
// cube 1x1x1; sphere of radius 0.5; capsule and cylinder of radius 0.5 and height 2 along y;
// plane 10x10 in x-z facing up (11x11 vertices); quad 1x1 in x-y facing -z.

#include <string>
#include <string_view>

#include "engine/render/mesh.h"

namespace engine {

class Object;
class World;

enum class PrimitiveShape { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

/// A new mesh of that shape, named after it.
Mesh make_primitive_mesh(PrimitiveShape shape);
std::string_view primitive_name(PrimitiveShape shape);
/// An object with a MeshFilter holding a new mesh of that shape and a MeshRenderer (no material).
Object& create_primitive(World& world, PrimitiveShape shape, std::string name = {}, Object* parent = nullptr);

}  // namespace engine
