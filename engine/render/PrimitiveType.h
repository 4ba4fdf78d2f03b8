#pragma once

namespace engine {

// The built-in shapes. Each fits the unit sizes below, centred on its object's origin:
// Box 1 x 1 x 1; Sphere diameter 1; Cylinder diameter 1, height 1; Capsule diameter 1, height 2 end to
// end; Plane 1 x 1 in the XZ plane facing up.
enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane };

}  // namespace engine
