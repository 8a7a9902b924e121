/*
 * Builds triangle meshes centred on the origin that fill a unit cube, apart from the flat plane
 * and the capsule, whose height is given. Boxes and planes come from Face, round shapes sweep an
 * outline about Y with Lathe or Profile, and the rounded box bends a grid on each cube face. The
 * surface helpers append to the mesh and count their indices from the vertices already there, so
 * several calls can build one mesh. Bevels are fractions of the unit shape per axis, elliptic here
 * so that scaling can make them round.
 */
#include "engine/render/device/PrimitiveMeshes.h"

#include <numbers>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Vector {
    float x, y, z;
};

// Position then normal, six floats in a row; VertexCount divides by the same six, so a new
// attribute means changing both.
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
        // The normal has length one, so a tilt of 0.6 leaves 0.8 outwards. The root is not
        // negative, so walls that face the axis need Profile instead.
        const float nr = std::sqrt(std::max(0.0f, 1.0f - ny * ny));
        // The last slice repeats the first position, so quads need no wrap-around: four slices and
        // two rings make 10 vertices and 4 quads.
        for (int s = 0; s <= slices; ++s) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(slices);
            const float cx = std::cos(a), cz = std::sin(a);
            Vertex(mesh, cx * radius[static_cast<size_t>(r)], height[static_cast<size_t>(r)],
                   cz * radius[static_cast<size_t>(r)], cx * nr, ny, cz * nr);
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
    // The centre comes first and the rim follows, hence rim vertex s at centre + 1 + s in the
    // triangles below.
    const std::uint32_t centre = VertexCount(mesh);
    Vertex(mesh, 0, y, 0, 0, ny, 0);
    for (int s = 0; s <= slices; ++s) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(slices);
        Vertex(mesh, std::cos(a) * 0.5f, y, std::sin(a) * 0.5f, 0, ny, 0);
    }
    for (int s = 0; s < slices; ++s) {
        for (std::uint32_t i :
             {centre, centre + 1 + static_cast<std::uint32_t>(s), centre + 2 + static_cast<std::uint32_t>(s)}) {
            mesh.indices.push_back(i);
        }
    }
}
// A point of a lathe's profile: radius, height and the normal's radial and
// vertical parts (normalised by Profile).
struct ProfilePoint {
    float r, y, nr, ny;
};

// Works like Lathe but takes both parts of the normal, so a surface can face inwards. Two points
// at one place with different normals make a hard edge; the band between them has no area.
void Profile(MeshData& mesh, int slices, const std::vector<ProfilePoint>& points) {
    const std::uint32_t first = VertexCount(mesh);
    for (const ProfilePoint& p : points) {
        const float length = std::max(std::sqrt(p.nr * p.nr + p.ny * p.ny), 1e-6f);
        const float nr = p.nr / length, ny = p.ny / length;
        for (int s = 0; s <= slices; ++s) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(slices);
            const float cx = std::cos(a), cz = std::sin(a);
            Vertex(mesh, cx * p.r, p.y, cz * p.r, cx * nr, ny, cz * nr);
        }
    }
    const auto stride = static_cast<std::uint32_t>(slices + 1);
    for (size_t r = 0; r + 1 < points.size(); ++r) {
        for (int s = 0; s < slices; ++s) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            Quad(mesh, a, a + 1, a + stride + 1, a + stride);
        }
    }
}

// A quarter (or any part) of an elliptic arc about (cr, cy) with radii (fr, fy),
// from angle `from` to `to` (radians; 0 points outwards, pi/2 up), normals of
// the circular arc it becomes once scaled.
void Arc(std::vector<ProfilePoint>& points, float cr, float cy, float fr, float fy, float from, float to,
         int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(a), s = std::sin(a);
        // An ellipse's normal divides by the radii and so leans towards the shorter one: with fr
        // 0.1 and fy 0.2 at 45 degrees it is about (7.1, 3.5), which Profile brings to length one.
        points.push_back({cr + fr * c, cy + fy * s, c / std::max(fr, 1e-4f), s / std::max(fy, 1e-4f)});
    }
}
constexpr float kQuarter = std::numbers::pi_v<float> / 2;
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
        // Runs from pole to pole: four stacks give -90, -45, 0, 45 and 90 degrees with radii 0,
        // 0.35, 0.5, 0.35 and 0. On a sphere the sine of that angle is also the normal's height.
        const float phi = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(stacks) -
                          std::numbers::pi_v<float> / 2;
        radius.push_back(0.5f * std::cos(phi));
        height.push_back(0.5f * std::sin(phi));
        normalY.push_back(std::sin(phi));
    }
    Lathe(mesh, slices, radius, height, normalY);
    return mesh;
}

MeshData CylinderMesh(int slices) {
    MeshData mesh;
    // Level normals shade the wall as round, while the discs' own vertices keep the rims sharp.
    Lathe(mesh, slices, {0.5f, 0.5f}, {-0.5f, 0.5f}, {0, 0});
    Disc(mesh, slices, 0.5f, 1);
    Disc(mesh, slices, -0.5f, -1);
    return mesh;
}

MeshData CapsuleMesh(float height, int slices, int stacks) {
    MeshData mesh;
    // The caps have radius 0.5, so a height of 2 puts their centres at -0.5 and 0.5 and the ends
    // at -1 and 1. A height of 1 or less gives a plain sphere.
    const float half = std::max(height * 0.5f - 0.5f, 0.0f);  // half the straight part
    std::vector<float> radius, y, normalY;
    for (int i = 0; i <= stacks; ++i) {  // lower cap, bottom up
        const float phi = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(stacks) -
                          std::numbers::pi_v<float> / 2;
        radius.push_back(0.5f * std::cos(phi));
        y.push_back(-half + 0.5f * std::sin(phi));
        normalY.push_back(std::sin(phi));
    }
    // Starts with a second equator ring; the band from the lower cap's last ring to this one is
    // the straight wall.
    for (int i = 0; i <= stacks; ++i) {  // upper cap
        const float phi = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(stacks);
        radius.push_back(0.5f * std::cos(phi));
        y.push_back(half + 0.5f * std::sin(phi));
        normalY.push_back(std::sin(phi));
    }
    Lathe(mesh, slices, radius, y, normalY);
    return mesh;
}

namespace {

// The point `p` of the unit box's face on `axis` (at `side`), moved onto the
// rounded box whose edges are rounded by `f` of each axis, with its normal.
void RoundedBoxVertex(MeshData& mesh, const float f[3], const float p[3], int axis, float side) {
    // The point is pushed out from an inner box whose faces lie `f` further in. Dividing by `f`
    // turns the elliptic corner into a ball, where normalising is enough. With f 0.1 the corner
    // (0.5, 0.5, 0.5) gets 0.577 per axis and lands at 0.4 + 0.0577 = 0.458, while flat parts stay
    // at 0.5.
    float inner[3], n[3], length = 0;
    for (int k = 0; k < 3; ++k) {
        const float limit = 0.5f - f[k];
        inner[k] = std::clamp(p[k], -limit, limit);
        // An axis without rounding has nothing to divide by, so it takes the face's own direction:
        // 1 or -1 on the face's axis, 0 elsewhere.
        n[k] = f[k] > 1e-5f ? (p[k] - inner[k]) / f[k] : (k == axis ? side * 2 : 0);
        length += n[k] * n[k];
    }
    length = std::max(std::sqrt(length), 1e-6f);
    float q[3], nu[3], nl = 0;
    for (int k = 0; k < 3; ++k) {
        n[k] /= length;
        q[k] = inner[k] + n[k] * f[k];
        // Stretching the ball back by `f` tilts its normals the opposite way, hence the division;
        // the floor avoids dividing by zero.
        nu[k] = n[k] / std::max(f[k], 1e-4f);
        nl += nu[k] * nu[k];
    }
    nl = std::max(std::sqrt(nl), 1e-6f);
    Vertex(mesh, q[0], q[1], q[2], nu[0] / nl, nu[1] / nl, nu[2] / nl);
}

}  // namespace

MeshData RoundedBoxMesh(float fx, float fy, float fz, int segments) {
    MeshData mesh;
    const float f[3] = {std::clamp(fx, 0.0f, 0.5f), std::clamp(fy, 0.0f, 0.5f), std::clamp(fz, 0.0f, 0.5f)};
    // Grid lines of an axis: the rounding's start and end at even angles, on both sides.
    auto grid = [segments](float b) {
        std::vector<float> values;
        for (int i = 0; i <= segments; ++i) {
            // The ball's direction is 1 along the face's axis and `t` across it, so a tangent
            // spaces the angles evenly up to 45 degrees. With two segments and b 0.1 the lines are
            // -0.5, -0.441 and -0.4.
            const float t = std::tan(std::numbers::pi_v<float> / 4 * static_cast<float>(segments - i) /
                                     static_cast<float>(segments));
            values.push_back(-0.5f + b - b * t);
        }
        // Mirrored in reverse to keep the lines rising; the gap between the two halves is the flat
        // middle.
        for (int i = segments; i >= 0; --i) values.push_back(-values[static_cast<size_t>(i)]);
        return values;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const std::vector<float> gu = grid(f[u]), gv = grid(f[v]);
        for (float side : {-0.5f, 0.5f}) {
            const std::uint32_t first = VertexCount(mesh);
            // The inner loop runs along gu, so a row is gu.size() vertices long, the stride used
            // below.
            for (float b : gv) {
                for (float a : gu) {
                    float p[3];
                    p[axis] = side;
                    p[u] = a;
                    p[v] = b;
                    RoundedBoxVertex(mesh, f, p, axis, side);
                }
            }
            const auto stride = static_cast<std::uint32_t>(gu.size());
            for (size_t j = 0; j + 1 < gv.size(); ++j) {
                for (size_t i = 0; i + 1 < gu.size(); ++i) {
                    const std::uint32_t k =
                        first + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
                    Quad(mesh, k, k + 1, k + stride + 1, k + stride);
                }
            }
        }
    }
    return mesh;
}

MeshData BevelCylinderMesh(float fr, float fy, int slices, int segments) {
    fr = std::clamp(fr, 0.001f, 0.25f);
    fy = std::clamp(fy, 0.001f, 0.5f);
    std::vector<ProfilePoint> points{{0, -0.5f, 0, -1}, {0.5f - fr, -0.5f, 0, -1}};
    Arc(points, 0.5f - fr, -0.5f + fy, fr, fy, -kQuarter, 0, segments);
    // Joining the two arcs makes the wall, without points of its own: with fy 0.2 it runs from
    // -0.3 to 0.3 at radius 0.5.
    Arc(points, 0.5f - fr, 0.5f - fy, fr, fy, 0, kQuarter, segments);
    points.push_back({0.5f - fr, 0.5f, 0, 1});
    points.push_back({0, 0.5f, 0, 1});
    MeshData mesh;
    Profile(mesh, slices, points);
    return mesh;
}

MeshData BowlMesh(float fr, float fy, int slices, int segments) {
    fr = std::clamp(fr, 0.005f, 0.2f);
    fy = std::clamp(fy, 0.005f, 0.3f);
    // The outline runs along the underside, up the outer wall, over the rim, down the inside and
    // along the floor back to the axis. With fr and fy 0.1 the inside has radius 0.4 and its floor
    // lies at -0.4.
    std::vector<ProfilePoint> points{{0, -0.5f, 0, -1}, {0.5f - fr, -0.5f, 0, -1}};
    Arc(points, 0.5f - fr, -0.5f + fy, fr, fy, -kQuarter, 0, segments);
    // The rim: half a round over the wall's top, from outside to inside.
    Arc(points, 0.5f - fr / 2, 0.5f - fy / 2, fr / 2, fy / 2, 0, 2 * kQuarter, segments * 2);
    points.push_back({0.5f - fr, -0.5f + fy, -1, 0});
    // Repeats the last place with an upward normal, for a sharp corner between wall and floor.
    points.push_back({0.5f - fr, -0.5f + fy, 0, 1});
    points.push_back({0, -0.5f + fy, 0, 1});
    MeshData mesh;
    Profile(mesh, slices, points);
    return mesh;
}

// The base's rim is listed twice, once facing down and once along the slant, to keep that edge
// sharp.
MeshData ConeMesh(int slices) {
    MeshData mesh;
    // The slant's normal in the unit shape: across (0.5 out, 1 up).
    Profile(mesh, slices, {{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}, {0.5f, -0.5f, 1, 0.5f}, {0, 0.5f, 1, 0.5f}});
    return mesh;
}

MeshData TorusMesh(float fr, int slices, int segments) {
    // The tube's inner edge lies at 0.5 - 2 * fr: 0.1 leaves a hole of radius 0.3, and 0.25 just
    // closes it, so more would cross the axis.
    fr = std::clamp(fr, 0.01f, 0.25f);
    std::vector<ProfilePoint> points;
    // A full turn from inner edge to inner edge, so the last ring meets the first and closes the
    // tube.
    Arc(points, 0.5f - fr, 0, fr, 0.5f, -2 * kQuarter, 2 * kQuarter, segments * 4);
    MeshData mesh;
    Profile(mesh, slices, points);
    return mesh;
}

}  // namespace engine
