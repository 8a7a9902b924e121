#pragma once
// The look of an object as the renderer draws it: a shape of the mesh kit in
// a colour, `size` metres along its local axes, moved by `offset` (local
// space) from the object's position. Rounded boxes, bevelled cylinders and
// the lathed shapes round their edges by `bevel` metres (at most half the
// smallest side); capsules keep round caps at any proportions.
//   Box, Plane                 flat faces
//   Cylinder, Sphere, Capsule  smooth round shapes
//   RoundedBox                 a box with rounded edges and corners
//   BevelCylinder              a cylinder with rounded rims
//   Bowl                       an open tub: a rounded rim, walls `bevel` thick and a floor
//   Cone                       a cone, its point at the top, bevelled at the base
//   Torus                      a ring whose tube is `bevel` metres thick
// Enabled renderers register with the renderer (EnabledList), so a frame
// draws them without walking the scene.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/Component.h"

namespace engine {

enum class PrimitiveType { Box, Cylinder, Sphere, Capsule, Plane, RoundedBox, BevelCylinder, Bowl, Cone, Torus };

class MeshRenderer : public Component {
public:
    PrimitiveType primitive = PrimitiveType::Box;
    Color color{0.9f, 0.9f, 0.9f, 1};
    Vector3 size = Vector3::One();
    Vector3 offset;
    float bevel = 0.05f;
    bool castShadows = true;

    static void Describe(Fields<MeshRenderer>& f) {
        f.Field("primitive", &MeshRenderer::primitive).Field("color", &MeshRenderer::color);
        f.Field("size", &MeshRenderer::size).Field("offset", &MeshRenderer::offset);
        f.Field("bevel", &MeshRenderer::bevel).Field("castShadows", &MeshRenderer::castShadows);
    }

protected:
    void OnEnable() override { EnabledList<MeshRenderer>::Add(this, _enabledSlot); }
    void OnDisable() override { EnabledList<MeshRenderer>::Remove(this, _enabledSlot); }
    void OnDestroy() override { EnabledList<MeshRenderer>::Remove(this, _enabledSlot); }

private:
    friend class EnabledList<MeshRenderer>;
    std::size_t _enabledSlot = EnabledList<MeshRenderer>::npos;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::PrimitiveType> {
    static constexpr std::pair<engine::PrimitiveType, const char*> Table[] = {
        {engine::PrimitiveType::Box, "Box"},
        {engine::PrimitiveType::Cylinder, "Cylinder"},
        {engine::PrimitiveType::Sphere, "Sphere"},
        {engine::PrimitiveType::Capsule, "Capsule"},
        {engine::PrimitiveType::Plane, "Plane"},
        {engine::PrimitiveType::RoundedBox, "RoundedBox"},
        {engine::PrimitiveType::BevelCylinder, "BevelCylinder"},
        {engine::PrimitiveType::Bowl, "Bowl"},
        {engine::PrimitiveType::Cone, "Cone"},
        {engine::PrimitiveType::Torus, "Torus"}};
};
