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

// The mesh kit. Shapes are one unit large like the primitives; their rounded
// parts are given as fractions of the unit shape along each axis (a bevel of
// b metres on a shape of size s is b / s), so that once scaled to its size a
// rounding is circular, and the normals are those of the scaled shape.
MeshData RoundedBoxMesh(float fx, float fy, float fz, int segments);
MeshData BevelCylinderMesh(float fr, float fy, int slices, int segments);
// An open tub: walls and floor fr, fy thick, the rim rounded.
MeshData BowlMesh(float fr, float fy, int slices, int segments);
MeshData ConeMesh(int slices);
// A ring 1 across and 1 tall whose tube is fr wide (radially).
MeshData TorusMesh(float fr, int slices, int segments);

}  // namespace engine
