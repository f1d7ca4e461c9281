#pragma once
// Where components live: one run of memory filled in making order, so the components a step
// walks (in making order too) lie close together instead of scattered among their objects.
// Freed blocks are kept per size and handed to the next component of that size.

#include <cstddef>

namespace engine::component_memory {

/// A block of at least `size` bytes, aligned for any component.
void* allocate(std::size_t size);
/// Gives back a block that allocate(size) handed out.
void release(void* block, std::size_t size) noexcept;

}  // namespace engine::component_memory
