#pragma once
// The look of an object as the renderer draws it: a primitive shape of a
// colour, `size` metres along its local axes, moved by `offset` (local space)
// from the object's position.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

enum class PrimitiveType { Box, Cylinder, Sphere, Capsule, Plane };

class MeshRenderer : public Component {
public:
    PrimitiveType primitive = PrimitiveType::Box;
    Color color{0.9f, 0.9f, 0.9f, 1};
    Vector3 size = Vector3::One();
    Vector3 offset;
    bool castShadows = true;

    static void Describe(Fields<MeshRenderer>& f) {
        f.Field("primitive", &MeshRenderer::primitive).Field("color", &MeshRenderer::color);
        f.Field("size", &MeshRenderer::size).Field("offset", &MeshRenderer::offset);
        f.Field("castShadows", &MeshRenderer::castShadows);
    }
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::PrimitiveType> {
    static constexpr std::pair<engine::PrimitiveType, const char*> Table[] = {
        {engine::PrimitiveType::Box, "Box"},         {engine::PrimitiveType::Cylinder, "Cylinder"},
        {engine::PrimitiveType::Sphere, "Sphere"},   {engine::PrimitiveType::Capsule, "Capsule"},
        {engine::PrimitiveType::Plane, "Plane"}};
};
