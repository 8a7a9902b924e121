#pragma once
// Builds a Detour navigation mesh from floors and obstacles, one Recast step
// at a time. A build that gives no mesh names the step that failed and why
// (Recast's own error messages where it gave any).
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

class dtNavMesh;
struct rcHeightfield;
struct rcCompactHeightfield;
struct rcContourSet;
struct rcPolyMesh;
struct rcPolyMeshDetail;

namespace engine {

class NavFloor;
class NavObstacle;

// How the mesh is voxelised and how much room it keeps for agents. Changes
// apply at the next build.
struct NavBuildSettings {
    float cellSize = 0.2f;  // horizontal voxel size, metres
    float cellHeight = 0.1f;  // vertical voxel size, metres
    float agentRadius = 0.4f;  // clearance kept along walls, edges and obstacles
    float agentHeight = 2.0f;  // obstacles lower than this above a floor block it
    float agentMaxClimb = 0.4f;  // step height between joined floors
    float agentMaxSlope = 45.0f;  // degrees; steeper floors are not walkable
};

struct NavBuildResult {
    dtNavMesh* mesh = nullptr;  // the caller owns it (dtFreeNavMesh); null when the build failed
    Vector3 meshMin, meshMax;
    int polygonCount = 0;
    std::string failedStep;  // what the build was doing when it gave up
    std::string reason;  // why, when known
    // "STEP failed: REASON", or empty after a build that gave a mesh.
    std::string Failure() const;
};

class NavMeshBuilder {
public:
    // The floors and obstacles are read during Build() only.
    NavMeshBuilder(const NavBuildSettings& settings, const std::vector<NavFloor*>& floors,
                   const std::vector<NavObstacle*>& obstacles);
    ~NavMeshBuilder();
    NavMeshBuilder(const NavMeshBuilder&) = delete;
    NavMeshBuilder& operator=(const NavMeshBuilder&) = delete;

    NavBuildResult Build();

private:
    class Context;
    struct RecastFree {
        void operator()(rcHeightfield* p) const;
        void operator()(rcCompactHeightfield* p) const;
        void operator()(rcContourSet* p) const;
        void operator()(rcPolyMesh* p) const;
        void operator()(rcPolyMeshDetail* p) const;
    };
    template <class T>
    using RecastPtr = std::unique_ptr<T, RecastFree>;

    // The steps, in order; each returns false after Fail().
    bool CollectSurfaces();
    bool CreateHeightfield();
    bool MarkWalkableTriangles();
    bool RasterizeFloors();
    bool FilterSpans();
    bool BuildCompactHeightfield();
    bool MarkObstacles();
    bool ErodeWalkableArea();
    bool BuildDistanceField();
    bool BuildRegions();
    bool BuildContours();
    bool BuildPolygonMesh();
    bool BuildDetailMesh();
    bool CreateDetourMesh();

    // Records the failed step; the reason is Recast's messages of the step,
    // or `ownReason` when Recast said nothing.
    bool Fail(const char* step, std::string ownReason = {});

    const NavBuildSettings& _settings;
    const std::vector<NavFloor*>& _floors;
    const std::vector<NavObstacle*>& _obstacles;
    std::unique_ptr<Context> _context;
    NavBuildResult _result;

    float _cellSize = 0, _cellHeight = 0;
    int _walkableHeight = 0, _walkableClimb = 0, _walkableRadius = 0;
    std::vector<float> _verts;
    std::vector<int> _tris;
    std::vector<unsigned char> _areas;
    float _bmin[3] = {}, _bmax[3] = {};
    RecastPtr<rcHeightfield> _solid;
    RecastPtr<rcCompactHeightfield> _compact;
    RecastPtr<rcContourSet> _contours;
    RecastPtr<rcPolyMesh> _polys;
    RecastPtr<rcPolyMeshDetail> _detail;
};

}  // namespace engine
