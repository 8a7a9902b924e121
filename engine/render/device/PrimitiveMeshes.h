#pragma once
// Vertex data of the primitive shapes, one unit large and centred on the
// origin: box 1×1×1, cylinder and sphere 1 across, capsule 1 across and
// `height` tall, plane 1×1 facing up. Normals point outwards.
#include <cstdint>
#include <vector>

namespace engine {

struct MeshData {
    std::vector<float> vertices;  // x, y, z, nx, ny, nz
    std::vector<std::uint32_t> indices;
};

MeshData BoxMesh();
MeshData PlaneMesh();
MeshData SphereMesh(int slices, int stacks);
MeshData CylinderMesh(int slices);
MeshData CapsuleMesh(float height, int slices, int stacks);

}  // namespace engine
