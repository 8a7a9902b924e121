/*
 * Builds a Detour navigation mesh through a fixed chain of steps. Floor tops become triangles,
 * then voxel spans, then a compact field that obstacles and erosion cut down; regions, contours
 * and polygons follow, and the result is one Detour tile. Build runs the steps in table order,
 * each reading members that earlier ones filled, and stops at the first that returns false. Fail
 * records that step and its reason, preferring the messages Context caught from Recast. Vertices
 * and triangles are only appended, so each Build needs a fresh builder.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/nav/NavFloor.h"
#include "engine/nav/NavObstacle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Detour's query filters skip polygons without a matching flag, so walkable ones need a bit set.
constexpr unsigned short kWalkableFlag = 1;
// Detour accepts at most six vertices per polygon.
constexpr int kVertsPerPoly = 6;

Vector3 FromArray(const float* a) { return {a[0], a[1], a[2]}; }

// Convex hull of points in the XZ plane (monotone chain), y of the input kept.
std::vector<Vector3> HullXZ(std::vector<Vector3> points) {
    // The chain needs the points from left to right, with ties in x settled by z. There must be at
    // least one point, as the second pass starts at size - 1; the caller passes eight.
    std::sort(points.begin(), points.end(),
              [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Positive for a turn to one side, negative for the other, 0 on a line. The loops drop points
    // at <= 0, which also removes duplicates and points along an edge.
    auto cross = [](Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
    std::vector<Vector3> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // Comes back along the other side. t keeps this pass from removing points of the first chain.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is dropped: a square
    // gives k = 5 and four points. Points on one line leave two.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

// Keeps Recast's errors and warnings; Fail() hands those of the failed step on.
class NavMeshBuilder::Context final : public rcContext {
public:
    // Recast calls doLog only with logging switched on; the timers aren't needed.
    Context() : rcContext(true) { enableTimer(false); }
    std::vector<std::string> messages;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        // Progress lines would otherwise turn up as the reason for a failure.
        if (category == RC_LOG_PROGRESS || len <= 0) return;
        messages.emplace_back(msg, static_cast<size_t>(len));
    }
};

// Recast's objects come from its own allocator and must go back through its matching free
// functions, not delete.
void NavMeshBuilder::RecastFree::operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
void NavMeshBuilder::RecastFree::operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
void NavMeshBuilder::RecastFree::operator()(rcContourSet* p) const { rcFreeContourSet(p); }
void NavMeshBuilder::RecastFree::operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
void NavMeshBuilder::RecastFree::operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }

std::string NavBuildResult::Failure() const {
    // An empty step name stands for success and gives an empty text.
    if (failedStep.empty()) return {};
    if (reason.empty()) return failedStep + " failed";
    return failedStep + " failed: " + reason;
}

NavMeshBuilder::NavMeshBuilder(const NavBuildSettings& settings, const std::vector<NavFloor*>& floors,
                               const std::vector<NavObstacle*>& obstacles)
    : _settings(settings), _floors(floors), _obstacles(obstacles), _context(std::make_unique<Context>()) {}

// Defined here because the unique_ptr needs the complete Context to delete it.
NavMeshBuilder::~NavMeshBuilder() = default;

NavBuildResult NavMeshBuilder::Build() {
    // The order is part of the algorithm: obstacles must be marked before erosion so that they get
    // a margin too, and the distance field must exist before the regions.
    static constexpr bool (NavMeshBuilder::*kSteps[])() = {
        &NavMeshBuilder::CollectSurfaces, &NavMeshBuilder::CreateHeightfield, &NavMeshBuilder::MarkWalkableTriangles,
        &NavMeshBuilder::RasterizeFloors, &NavMeshBuilder::FilterSpans,       &NavMeshBuilder::BuildCompactHeightfield,
        &NavMeshBuilder::MarkObstacles,   &NavMeshBuilder::ErodeWalkableArea, &NavMeshBuilder::BuildDistanceField,
        &NavMeshBuilder::BuildRegions,    &NavMeshBuilder::BuildContours,     &NavMeshBuilder::BuildPolygonMesh,
        &NavMeshBuilder::BuildDetailMesh, &NavMeshBuilder::CreateDetourMesh,
    };
    _result = {};
    for (auto step : kSteps) {
        _context->messages.clear();
        if (!(this->*step)()) break;
    }
    return std::move(_result);
}

// Recast's own messages, joined by "; ", take precedence over ownReason. The constant false lets a
// step report and stop in a single return.
bool NavMeshBuilder::Fail(const char* step, std::string ownReason) {
    _result.failedStep = step;
    std::string reason;
    for (const std::string& message : _context->messages) reason += (reason.empty() ? "" : "; ") + message;
    _result.reason = reason.empty() ? std::move(ownReason) : std::move(reason);
    return false;
}

// Walking surfaces: the top face of every floor, facing up.
bool NavMeshBuilder::CollectSurfaces() {
    if (_floors.empty()) return Fail("gathering the floors", "there is no active floor");
    const NavBuildSettings& s = _settings;
    // The lower limits keep the divisions below, and those in later steps, away from zero.
    _cellSize = std::max(s.cellSize, 0.01f);
    _cellHeight = std::max(s.cellHeight, 0.01f);
    // Rounds towards caution: height and radius up, climb down. With cells 0.3 high and 0.15 wide,
    // a height of 2 becomes 7 cells, a climb of 0.4 becomes 1 and a radius of 0.4 becomes 3.
    _walkableHeight = static_cast<int>(std::ceil(s.agentHeight / _cellHeight));
    _walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / _cellHeight));
    _walkableRadius = static_cast<int>(std::ceil(s.agentRadius / _cellSize));

    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (NavFloor* floor : _floors) {
        Vector3 c[4];
        floor->TopCorners(c);
        // Recast judges slope by the triangle's normal, which must point up. A mirrored or
        // overturned floor winds the other way; swapping corners 1 and 3 reverses it and keeps the
        // 0-2 diagonal.
        if (Vector3::Cross(c[1] - c[0], c[2] - c[0]).y < 0) std::swap(c[1], c[3]);
        // Indices count vertices, not floats: the first floor starts at 0, the second at 4.
        const int base = static_cast<int>(_verts.size() / 3);
        for (Vector3 v : c) {
            // A hair below the surface, so that a floor at a whole number of
            // cells gets spans whose top is the surface itself.
            _verts.insert(_verts.end(), {v.x, v.y - 1e-3f, v.z});
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        _tris.insert(_tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    _bmin[0] = lo.x;
    // Snaps the bottom to a whole cell and goes one cell lower, leaving room for the lowered
    // vertices. With the lowest floor at 0 and cells of 0.2 it is -0.2, so a vertex at -0.001
    // falls in the cell whose top is 0.
    _bmin[1] = std::floor(lo.y / _cellHeight) * _cellHeight - _cellHeight;
    _bmin[2] = lo.z;
    _bmax[0] = hi.x;
    // Leaves headroom for an agent on the highest floor.
    _bmax[1] = hi.y + s.agentHeight;
    _bmax[2] = hi.z;
    return true;
}

bool NavMeshBuilder::CreateHeightfield() {
    int width = 0, height = 0;
    rcCalcGridSize(_bmin, _bmax, _cellSize, &width, &height);
    // Sizes are rounded to whole cells, so floors narrower than half a cell altogether give 0.
    if (width <= 0 || height <= 0) {
        return Fail("creating the heightfield", fmt::format("the floors cover {} x {} cells", width, height));
    }
    _solid.reset(rcAllocHeightfield());
    if (!_solid) return Fail("creating the heightfield", "out of memory");
    if (!rcCreateHeightfield(_context.get(), *_solid, width, height, _bmin, _bmax, _cellSize, _cellHeight)) {
        return Fail("creating the heightfield");
    }
    return true;
}

bool NavMeshBuilder::MarkWalkableTriangles() {
    const int vertCount = static_cast<int>(_verts.size() / 3);
    const int triCount = static_cast<int>(_tris.size() / 3);
    // Zero is RC_NULL_AREA. The call below only marks triangles that are flat enough and leaves
    // the rest as they are.
    _areas.assign(static_cast<size_t>(triCount), 0);
    rcMarkWalkableTriangles(_context.get(), _settings.agentMaxSlope, _verts.data(), vertCount, _tris.data(), triCount,
                            _areas.data());
    if (std::none_of(_areas.begin(), _areas.end(), [](unsigned char a) { return a != RC_NULL_AREA; })) {
        return Fail(
            "marking walkable triangles",
            fmt::format("no floor is flatter than the agents' maximum slope of {} degrees", _settings.agentMaxSlope));
    }
    return true;
}

bool NavMeshBuilder::RasterizeFloors() {
    const int vertCount = static_cast<int>(_verts.size() / 3);
    const int triCount = static_cast<int>(_tris.size() / 3);
    // The climb doubles as the merge limit: where overlapping spans have tops no more than that
    // many cells apart, the merged span keeps the walkable mark.
    if (!rcRasterizeTriangles(_context.get(), _verts.data(), vertCount, _tris.data(), _areas.data(), triCount, *_solid,
                              _walkableClimb)) {
        return Fail("rasterizing the floors");
    }
    return true;
}

bool NavMeshBuilder::FilterSpans() {
    // No ledge filter: the edge of a floor (or a drop too high to step) is a
    // boundary for the erosion below, which keeps exactly the agents' radius.
    rcFilterLowHangingWalkableObstacles(_context.get(), _walkableClimb, *_solid);
    // Comes second because the filter above can make spans walkable again, and those need the
    // headroom test too.
    rcFilterWalkableLowHeightSpans(_context.get(), _walkableHeight, *_solid);
    return true;
}

bool NavMeshBuilder::BuildCompactHeightfield() {
    _compact.reset(rcAllocCompactHeightfield());
    if (!_compact) return Fail("building the compact heightfield", "out of memory");
    if (!rcBuildCompactHeightfield(_context.get(), _walkableHeight, _walkableClimb, *_solid, *_compact)) {
        return Fail("building the compact heightfield");
    }
    // The later steps read only the compact field, so the large span grid can go early.
    _solid.reset();
    return true;
}

// Obstacles cut out the floor spans they stand on or hang less than an
// agent's height above; erosion then keeps the agents' radius away.
bool NavMeshBuilder::MarkObstacles() {
    const NavBuildSettings& s = _settings;
    const float ch = _cellHeight;
    for (NavObstacle* obstacle : _obstacles) {
        const SceneObject& object = obstacle->GetSceneObject();
        if (obstacle->shape == NavObstacleShape::Cylinder) {
            const Vector3 scale = object.LossyScale();
            // A cylinder stays round here: under uneven scale the larger of x and z counts, so the
            // area covers the stretched shape.
            const float r = obstacle->radius * std::max(std::abs(scale.x), std::abs(scale.z));
            const float h = obstacle->height * std::abs(scale.y);
            const Vector3 c = object.TransformPoint(obstacle->center);
            // Starts an agent's height below the cylinder's bottom. With height 2, centre at y = 1
            // and agents 2 m tall it begins at -2: floors at 0 and -1.5 are cut, one at -3 is
            // kept.
            float pos[3] = {c.x, c.y - h * 0.5f - s.agentHeight, c.z};
            rcMarkCylinderArea(_context.get(), pos, r, h + s.agentHeight + ch, RC_NULL_AREA, *_compact);
        } else {
            std::vector<Vector3> corners;
            float ymin = 1e30f, ymax = -1e30f;
            for (int i = 0; i < 8; ++i) {
                // The three bits of i choose the side on each axis: i = 5 is +x, -y, +z.
                const Vector3 local{obstacle->center.x + obstacle->size.x * ((i & 1) ? 0.5f : -0.5f),
                                    obstacle->center.y + obstacle->size.y * ((i & 2) ? 0.5f : -0.5f),
                                    obstacle->center.z + obstacle->size.z * ((i & 4) ? 0.5f : -0.5f)};
                const Vector3 w = object.TransformPoint(local);
                corners.push_back(w);
                ymin = std::min(ymin, w.y);
                ymax = std::max(ymax, w.y);
            }
            // A turned box casts a footprint of up to six corners, which the hull finds. The cut
            // uses the lowest and highest corner over that whole footprint, so a tilted box also
            // blocks the space under its raised side.
            const std::vector<Vector3> hull = HullXZ(corners);
            // A box without a footprint, such as one of zero width, covers no area.
            if (hull.size() < 3) continue;
            std::vector<float> poly;
            for (Vector3 v : hull) poly.insert(poly.end(), {v.x, ymin, v.z});
            rcMarkConvexPolyArea(_context.get(), poly.data(), static_cast<int>(hull.size()), ymin - s.agentHeight,
                                 ymax + ch, RC_NULL_AREA, *_compact);
        }
    }
    return true;
}

bool NavMeshBuilder::ErodeWalkableArea() {
    if (!rcErodeWalkableArea(_context.get(), _walkableRadius, *_compact)) return Fail("eroding the walkable area");
    const rcCompactHeightfield& chf = *_compact;
    // Recast reports success even when erosion removes everything, so one remaining span is looked
    // for here to give a useful reason.
    for (int i = 0; i < chf.spanCount; ++i) {
        if (chf.areas[i] != RC_NULL_AREA) return true;
    }
    return Fail("eroding the walkable area",
                fmt::format("nothing is left once the agents' radius of {} m is kept from edges and obstacles "
                            "(floors too small or covered by obstacles)",
                            _settings.agentRadius));
}

bool NavMeshBuilder::BuildDistanceField() {
    // The region step grows its regions from these distances to the nearest border.
    if (!rcBuildDistanceField(_context.get(), *_compact)) return Fail("building the distance field");
    return true;
}

bool NavMeshBuilder::BuildRegions() {
    // No border, as the whole mesh is a single tile. The two sizes count cells: with 0.25 m cells,
    // isolated regions under 64 cells (4 m²) are dropped, and those under 400 (25 m²) are merged
    // into neighbours where possible.
    if (!rcBuildRegions(_context.get(), *_compact, 0, 8 * 8, 20 * 20)) return Fail("building regions");
    return true;
}

bool NavMeshBuilder::BuildContours() {
    _contours.reset(rcAllocContourSet());
    if (!_contours) return Fail("building contours", "out of memory");
    // Outlines may stray 1.3 cells from the raw border. Edges are split at 12 m, passed as cells:
    // 48 at a cell size of 0.25.
    if (!rcBuildContours(_context.get(), *_compact, 1.3f, static_cast<int>(12.0f / _cellSize), *_contours)) {
        return Fail("building contours");
    }
    return true;
}

bool NavMeshBuilder::BuildPolygonMesh() {
    _polys.reset(rcAllocPolyMesh());
    if (!_polys) return Fail("building the polygon mesh", "out of memory");
    if (!rcBuildPolyMesh(_context.get(), *_contours, kVertsPerPoly, *_polys)) return Fail("building the polygon mesh");
    return true;
}

bool NavMeshBuilder::BuildDetailMesh() {
    _detail.reset(rcAllocPolyMeshDetail());
    if (!_detail) return Fail("building the detail mesh", "out of memory");
    // Samples the height about every six cells and adds detail where the surface would be off by
    // more than one cell height.
    if (!rcBuildPolyMeshDetail(_context.get(), *_polys, *_compact, _cellSize * 6.0f, _cellHeight, *_detail)) {
        return Fail("building the detail mesh");
    }
    // Recast can succeed with no polygons at all. Caught here, it isn't mistaken below for a mesh
    // too big for one tile.
    if (_polys->npolys == 0) {
        return Fail("building the polygon mesh", "the walkable area left is in pieces too small to keep");
    }
    // Recast leaves the flags at 0, which the query filters would pass over.
    for (int i = 0; i < _polys->npolys; ++i) {
        _polys->flags[i] = _polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }
    return true;
}

bool NavMeshBuilder::CreateDetourMesh() {
    const rcPolyMesh& polys = *_polys;
    const rcPolyMeshDetail& detail = *_detail;
    const NavBuildSettings& s = _settings;
    dtNavMeshCreateParams params;
    // Fields not set below, such as off-mesh links and tile coordinates, must be zero rather than
    // leftover memory.
    std::memset(&params, 0, sizeof(params));
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in world units, not the rounded cell counts given to Recast.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    params.cs = _cellSize;
    params.ch = _cellHeight;
    // The tree lets queries find polygons near a point without testing each one in the tile.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        return Fail("creating the Detour mesh data",
                    fmt::format("{} vertices and {} polygons do not fit in one tile", polys.nverts, polys.npolys));
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh) {
        dtFree(data);
        return Fail("creating the Detour mesh", "out of memory");
    }
    // With this flag a successful init makes the mesh the owner of the data. On the failing paths
    // around it, the data must be freed by hand.
    const dtStatus status = mesh->init(data, dataSize, DT_TILE_FREE_DATA);
    if (dtStatusFailed(status)) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return Fail("creating the Detour mesh", fmt::format("Detour status {:#x}", status));
    }
    // The result is filled only after the last thing that can fail, so a failed Build never hands
    // out a half-made mesh.
    _result.mesh = mesh;
    _result.meshMin = FromArray(polys.bmin);
    _result.meshMax = FromArray(polys.bmax);
    _result.polygonCount = polys.npolys;
    return true;
}

}  // namespace engine
