/*
 * Points the filter at the shared mesh of a primitive.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/MeshFactory.h"

namespace engine {

void MeshFilter::SetPrimitive(PrimitiveType type) {
    mesh_ = MeshFactory::Primitive(type);
}

}  // namespace engine
