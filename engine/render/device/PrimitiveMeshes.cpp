#include "engine/render/device/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;

struct Vector {
    float x, y, z;
};

void Vertex(MeshData& mesh, float x, float y, float z, float nx, float ny, float nz) {
    for (float v : {x, y, z, nx, ny, nz}) mesh.vertices.push_back(v);
}
std::uint32_t VertexCount(const MeshData& mesh) { return static_cast<std::uint32_t>(mesh.vertices.size() / 6); }

void Quad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    for (std::uint32_t i : {a, b, c, a, c, d}) mesh.indices.push_back(i);
}

// A ring-by-ring surface of revolution about Y: radius and height per ring,
// with the normal's tilt.
void Lathe(MeshData& mesh, int slices, const std::vector<float>& radius, const std::vector<float>& height,
           const std::vector<float>& normalY) {
    const std::uint32_t first = VertexCount(mesh);
    const int rings = static_cast<int>(radius.size());
    for (int r = 0; r < rings; ++r) {
        const float ny = normalY[static_cast<size_t>(r)];
        const float nr = std::sqrt(std::max(0.0f, 1.0f - ny * ny));
        for (int s = 0; s <= slices; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(slices);
            const float cx = std::cos(a), cz = std::sin(a);
            Vertex(mesh, cx * radius[static_cast<size_t>(r)], height[static_cast<size_t>(r)], cz * radius[static_cast<size_t>(r)],
                   cx * nr, ny, cz * nr);
        }
    }
    const auto stride = static_cast<std::uint32_t>(slices + 1);
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < slices; ++s) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            Quad(mesh, a, a + 1, a + stride + 1, a + stride);
        }
    }
}

void Disc(MeshData& mesh, int slices, float y, float ny) {
    const std::uint32_t centre = VertexCount(mesh);
    Vertex(mesh, 0, y, 0, 0, ny, 0);
    for (int s = 0; s <= slices; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(slices);
        Vertex(mesh, std::cos(a) * 0.5f, y, std::sin(a) * 0.5f, 0, ny, 0);
    }
    for (int s = 0; s < slices; ++s) {
        for (std::uint32_t i : {centre, centre + 1 + static_cast<std::uint32_t>(s), centre + 2 + static_cast<std::uint32_t>(s)}) {
            mesh.indices.push_back(i);
        }
    }
}
}  // namespace

namespace {
// A square face of `cells` × `cells` quads: its centre, normal and the two
// half-axes across it.
void Face(MeshData& mesh, Vector c, Vector n, Vector u, Vector v, int cells) {
    const std::uint32_t first = VertexCount(mesh);
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const float a = 2.0f * static_cast<float>(i) / static_cast<float>(cells) - 1.0f;
            const float b = 2.0f * static_cast<float>(j) / static_cast<float>(cells) - 1.0f;
            Vertex(mesh, c.x + a * u.x + b * v.x, c.y + a * u.y + b * v.y, c.z + a * u.z + b * v.z, n.x, n.y, n.z);
        }
    }
    const auto stride = static_cast<std::uint32_t>(cells + 1);
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const std::uint32_t k = first + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            Quad(mesh, k, k + 1, k + stride + 1, k + stride);
        }
    }
}
}  // namespace

MeshData BoxMesh() {
    MeshData mesh;
    const float h = 0.5f;
    Face(mesh, {h, 0, 0}, {1, 0, 0}, {0, h, 0}, {0, 0, h}, 1);
    Face(mesh, {-h, 0, 0}, {-1, 0, 0}, {0, h, 0}, {0, 0, -h}, 1);
    Face(mesh, {0, h, 0}, {0, 1, 0}, {0, 0, h}, {h, 0, 0}, 1);
    Face(mesh, {0, -h, 0}, {0, -1, 0}, {0, 0, -h}, {h, 0, 0}, 1);
    Face(mesh, {0, 0, h}, {0, 0, 1}, {h, 0, 0}, {0, h, 0}, 1);
    Face(mesh, {0, 0, -h}, {0, 0, -1}, {-h, 0, 0}, {0, h, 0}, 1);
    return mesh;
}

MeshData PlaneMesh() {
    MeshData mesh;
    Face(mesh, {0, 0, 0}, {0, 1, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, 1);
    return mesh;
}

MeshData SphereMesh(int slices, int stacks) {
    MeshData mesh;
    std::vector<float> radius, height, normalY;
    for (int i = 0; i <= stacks; ++i) {
        const float phi = kPi * static_cast<float>(i) / static_cast<float>(stacks) - kPi / 2;
        radius.push_back(0.5f * std::cos(phi));
        height.push_back(0.5f * std::sin(phi));
        normalY.push_back(std::sin(phi));
    }
    Lathe(mesh, slices, radius, height, normalY);
    return mesh;
}

MeshData CylinderMesh(int slices) {
    MeshData mesh;
    Lathe(mesh, slices, {0.5f, 0.5f}, {-0.5f, 0.5f}, {0, 0});
    Disc(mesh, slices, 0.5f, 1);
    Disc(mesh, slices, -0.5f, -1);
    return mesh;
}

MeshData CapsuleMesh(float height, int slices, int stacks) {
    MeshData mesh;
    const float half = std::max(height * 0.5f - 0.5f, 0.0f);  // half the straight part
    std::vector<float> radius, y, normalY;
    for (int i = 0; i <= stacks; ++i) {  // lower cap, bottom up
        const float phi = kPi / 2 * static_cast<float>(i) / static_cast<float>(stacks) - kPi / 2;
        radius.push_back(0.5f * std::cos(phi));
        y.push_back(-half + 0.5f * std::sin(phi));
        normalY.push_back(std::sin(phi));
    }
    for (int i = 0; i <= stacks; ++i) {  // upper cap
        const float phi = kPi / 2 * static_cast<float>(i) / static_cast<float>(stacks);
        radius.push_back(0.5f * std::cos(phi));
        y.push_back(half + 0.5f * std::sin(phi));
        normalY.push_back(std::sin(phi));
    }
    Lathe(mesh, slices, radius, y, normalY);
    return mesh;
}

}  // namespace engine
