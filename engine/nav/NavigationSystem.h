#pragma once
// The world's navigation: a Recast navigation mesh built from the active
// NavFloor and NavObstacle components, and a Detour crowd that moves every
// enabled NavMeshAgent.
//
// The world owns one NavigationSystem (World::Navigation()). Its place in the
// frame is the world systems' early update, right after time advances:
//   1. if floors or obstacles were enabled, disabled or destroyed since the
//      last frame, the mesh is rebuilt (a scene that loaded gets its mesh in
//      the first frame after its objects appeared) and every agent is
//      re-attached to it where it stands;
//   2. agents waiting for a mesh join the crowd;
//   3. the crowd advances by the frame delta time (nothing moves while the
//      game is paused) and each agent writes its position and rotation back
//      to its object.
// Destinations set during Update therefore take effect in the next frame,
// while Move offsets apply at once. Under a fixed frame step the run is
// deterministic: the same calls in the same order give the same walk.
//
// Moving a floor or an obstacle by code is not noticed: call Rebuild().
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/scene/World.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace engine {

class NavFloor;
class NavObstacle;
class NavMeshAgent;

struct NavPath {
    std::vector<Vector3> corners;  // from the start point to the end point
    bool partial = false;  // the end could not be reached; the path ends nearest to it
    float Length() const;
};

class NavigationSystem final : public WorldSystem {
public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    NavBuildSettings& Settings() { return _settings; }

    // Builds the mesh now from the active floors and obstacles. Agents keep
    // their place, velocity and destination on the new mesh.
    void Rebuild();
    bool HasMesh() const { return _mesh != nullptr; }
    int PolygonCount() const { return _polygonCount; }
    double LastBuildMilliseconds() const { return _lastBuildMs; }

    // --- queries (false when there is no mesh) ---
    // The point of the mesh nearest to `position`, searched within
    // `maxDistance` horizontally (unlimited by default).
    bool SamplePosition(Vector3 position, Vector3& onMesh,
                        float maxDistance = std::numeric_limits<float>::infinity()) const;
    // The shortest path between the mesh points nearest to `from` and `to`.
    bool CalculatePath(Vector3 from, Vector3 to, NavPath& path) const;
    // Walks the mesh surface from `from` towards `to`; true when an edge of
    // the mesh is hit first, with `hit` the point where it is hit.
    bool Raycast(Vector3 from, Vector3 to, Vector3& hit) const;

    // Agents in the crowd, and agents enabled but waiting for a mesh.
    int AgentsInCrowd() const;
    int AgentsWaiting() const;

    // The Detour mesh (null without one), and the avoidance settings this
    // system gives its crowd: for code that drives Detour directly, such as
    // the benchmarks' raw crowd.
    dtNavMesh* DetourMesh() const { return _mesh; }
    static void ConfigureAvoidance(dtCrowd& crowd);

    void EarlyUpdate() override;

private:
    friend class NavFloor;
    friend class NavObstacle;
    friend class NavMeshAgent;

    void AddFloor(NavFloor* floor);
    void RemoveFloor(NavFloor* floor);
    void AddObstacle(NavObstacle* obstacle);
    void RemoveObstacle(NavObstacle* obstacle);
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);

    // Where an agent of the crowd stood and how fast it went, to carry it
    // over to a new crowd.
    struct Carried {
        bool attached = false;
        Vector3 position, velocity;
    };

    void DestroyMesh();
    // Empty when the mesh was built, else what failed.
    std::string BuildMesh();
    void CreateCrowd(int capacity);
    // Twice the room, every agent carried over.
    void GrowCrowd();
    // Takes every agent out of the crowd (one entry per agent of _agents).
    std::vector<Carried> TakeCrowd();
    void AttachAll(const std::vector<Carried>& carried);
    // Puts an agent into the crowd at `position` (snapped to the mesh).
    bool AttachAgent(NavMeshAgent* agent, Vector3 position, bool warnIfOffMesh);
    void DetachAgent(NavMeshAgent* agent);
    bool FindNearest(Vector3 position, float maxDistance, std::uint64_t& polyRef, Vector3& onMesh) const;
    void ApplyAgentParams(NavMeshAgent* agent);
    void UpdatePriorityBands();
    int BandOf(int priority) const;
    void RequestTarget(NavMeshAgent* agent);

    World& _world;
    NavBuildSettings _settings;
    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtCrowd* _crowd = nullptr;
    std::unique_ptr<dtQueryFilter> _filter;
    int _crowdCapacity = 0;
    Vector3 _meshMin, _meshMax;
    int _polygonCount = 0;
    double _lastBuildMs = 0;
    bool _dirty = false;
    static constexpr int kPriorityCount = 100;
    std::array<unsigned char, kPriorityCount> _bandOfPriority{};

    std::vector<NavFloor*> _floors;
    std::vector<NavObstacle*> _obstacles;
    std::vector<NavMeshAgent*> _agents;  // enabled agents, in the order they were enabled
};

}  // namespace engine
