/*
 * Keeps a Detour mesh, query and crowd in step with the registered floors, obstacles and agents.
 * Changes to floors and obstacles only mark the mesh dirty; EarlyUpdate rebuilds it, places agents
 * that wait, refreshes their parameters, steps the crowd and lets each agent in it copy its result
 * back. A rebuilt or enlarged crowd is a new object, so positions and velocities are carried
 * across and destinations requested again. Path, sample and ray queries share FindNearest, which
 * snaps a point to the mesh, and give false while there is no mesh.
 */
#include "engine/nav/NavigationSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Size of the query's search node pool; a search that runs out of nodes ends with the best partial
// path it has.
constexpr int kQueryNodes = 4096;
// Sizes of the stack buffers in CalculatePath and Raycast; what does not fit is cut off, not
// reallocated.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxStraightPath = 256;
constexpr int kMinCrowdCapacity = 64;
// An agent further than this from the mesh point it is put on is "off the mesh".
constexpr float kOffMeshHorizontal = 0.05f;

void ToArray(Vector3 v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vector3 FromArray(const float* a) { return {a[0], a[1], a[2]}; }

float HorizontalDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Avoidance by priority: each agent uses one of the crowd's avoidance
// settings ("bands"). Low bands hold on to their desired velocity and mind
// impacts late; high bands give up their velocity readily and steer away from
// impacts early, so they do most of the avoiding. Bands follow the rank of an
// agent's priority among the priorities in use (see UpdatePriorityBands), so
// any two different priorities meet in different bands.
dtObstacleAvoidanceParams BandParams(int band) {
    // Runs from 0 for the first band to 1 for the last. The weight on the desired velocity thus
    // falls from 4 to 1.5, while the weight on time to impact rises from 0.75 to 3.25 and the
    // look-ahead from 1 to 3 seconds.
    const float t = static_cast<float>(band) / (DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS - 1);
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 4.0f - 2.5f * t;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 0.75f + 2.5f * t;
    p.horizTime = 1.0f + 2.0f * t;
    p.gridSize = 33;
    // 11 velocity samples per agent and frame: enough for a shop, and a
    // thousand agents stay within a few milliseconds. The number of divisions
    // must be odd: with an even one the library's sample pattern leaves one
    // entry unset, and the walk then depends on stale stack memory.
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 1;
    return p;
}

dtCrowdAgentParams AgentParams(const NavMeshAgent& agent, bool avoid, int band) {
    dtCrowdAgentParams p;
    // Fields not set below, such as the separation weight and user data, would otherwise hold
    // whatever was on the stack.
    std::memset(&p, 0, sizeof(p));
    // The component's fields are public and may hold zero or negative values; the lower limits
    // keep the size positive and the ranges derived from it usable.
    p.radius = std::max(agent.radius, 0.05f);
    p.height = std::max(agent.height, 0.1f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = std::max(agent.speed, 0.0f);
    p.collisionQueryRange = p.radius * 8.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoid) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // Selects the settings that ConfigureAvoidance stored in the crowd under this band's index.
    p.obstacleAvoidanceType = static_cast<unsigned char>(band);
    p.queryFilterType = 0;
    return p;
}

}  // namespace

// Sums the straight pieces between neighbouring corners; a path with no corner or a single one has
// length 0.
float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

NavigationSystem::NavigationSystem(World& world) : _world(world), _filter(std::make_unique<dtQueryFilter>()) {
    // Until UpdatePriorityBands first runs, every priority maps to the middle band, so agents
    // attached before that have a valid one.
    _bandOfPriority.fill(static_cast<unsigned char>((DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS - 1) / 2));
}

NavigationSystem::~NavigationSystem() {
    // No agent may keep an index into a crowd that is about to be freed.
    for (NavMeshAgent* agent : _agents) agent->_crowdIndex = -1;
    DestroyMesh();
}

// --- registration ------------------------------------------------------------

void NavigationSystem::AddFloor(NavFloor* floor) {
    _floors.push_back(floor);
    // The build waits for the next EarlyUpdate, so enabling a hundred floors in one frame costs
    // one build.
    _dirty = true;
}

void NavigationSystem::RemoveFloor(NavFloor* floor) {
    std::erase(_floors, floor);
    _dirty = true;
}

void NavigationSystem::AddObstacle(NavObstacle* obstacle) {
    _obstacles.push_back(obstacle);
    _dirty = true;
}

void NavigationSystem::RemoveObstacle(NavObstacle* obstacle) {
    std::erase(_obstacles, obstacle);
    _dirty = true;
}

void NavigationSystem::AddAgent(NavMeshAgent* agent) {
    _agents.push_back(agent);
    if (!_crowd) return;  // joins once there is a mesh
    // The agent is already in the list here. With a capacity of 64, the 65th agent makes the crowd
    // grow to 128.
    if (static_cast<int>(_agents.size()) > _crowdCapacity) {
        GrowCrowd();  // places the new agent too
    } else {
        AttachAgent(agent, agent->GetSceneObject().Position(), true);
    }
}

void NavigationSystem::RemoveAgent(NavMeshAgent* agent) {
    DetachAgent(agent);
    // Erasing keeps the order of the others, which AttachAll relies on for stable crowd slots.
    std::erase(_agents, agent);
}

int NavigationSystem::AgentsInCrowd() const {
    return static_cast<int>(std::count_if(_agents.begin(), _agents.end(), [](auto* a) { return a->_crowdIndex >= 0; }));
}

int NavigationSystem::AgentsWaiting() const { return static_cast<int>(_agents.size()) - AgentsInCrowd(); }

// --- frame -------------------------------------------------------------------

void NavigationSystem::EarlyUpdate() {
    if (_dirty) Rebuild();
    if (!_crowd) return;
    // Also retries agents that could not be placed in an earlier frame.
    for (NavMeshAgent* agent : _agents) {
        if (agent->_crowdIndex < 0) AttachAgent(agent, agent->GetSceneObject().Position(), true);
    }
    const float dt = _world.GetTime().deltaTime;
    // With time standing still the mesh is still rebuilt and agents still join, but nobody moves.
    if (dt <= 0) return;
    // Bands depend on all agents' priorities together, so they are settled before any agent's
    // parameters are applied, and both come before the step that uses them.
    UpdatePriorityBands();
    for (NavMeshAgent* agent : _agents) {
        if (agent->_crowdIndex >= 0) ApplyAgentParams(agent);
    }
    _crowd->update(dt, nullptr);
    for (size_t i = 0; i < _agents.size(); ++i) {
        if (_agents[i]->_crowdIndex >= 0) _agents[i]->AfterCrowdStep(dt);
    }
}

// --- building ----------------------------------------------------------------

void NavigationSystem::Rebuild() {
    // Cleared before building, so a build that fails is not repeated, nor its warning, every
    // frame; the next change to floors or obstacles tries again.
    _dirty = false;
    const auto begin = std::chrono::steady_clock::now();
    // Must come before DestroyMesh, which frees the crowd these positions and velocities are read
    // from.
    std::vector<Carried> carried = TakeCrowd();
    DestroyMesh();
    const std::string failure = BuildMesh();
    if (failure.empty()) {
        // DestroyMesh leaves the capacity alone, so a crowd that has grown keeps its size through
        // rebuilds.
        CreateCrowd(std::max(_crowdCapacity, kMinCrowdCapacity));
        AttachAll(carried);
    } else if (!_floors.empty()) {
        // Reached only when there are floors: a world without any has no mesh and gets no warning.
        Log::Warning(
            fmt::format("Navigation: the {} active floor(s) from \"{}\" on give no mesh, {}; "
                        "agents wait for a mesh",
                        _floors.size(), _floors.front()->GetSceneObject().Path(), failure));
    }
    _lastBuildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

std::vector<NavigationSystem::Carried> NavigationSystem::TakeCrowd() {
    // Entry i belongs to `_agents[i]`. Agents outside the crowd keep a default entry, which
    // AttachAll tells apart by `attached`.
    std::vector<Carried> carried(_agents.size());
    for (size_t i = 0; i < _agents.size(); ++i) {
        NavMeshAgent* agent = _agents[i];
        if (agent->_crowdIndex < 0 || !_crowd) continue;
        const dtCrowdAgent* ag = _crowd->getAgent(agent->_crowdIndex);
        carried[i] = {true, FromArray(ag->npos), FromArray(ag->vel)};
        // Without this reset AttachAgent would take the agent for one already placed and skip it
        // in the new crowd.
        agent->_crowdIndex = -1;
        agent->_targetRequested = false;
    }
    return carried;
}

void NavigationSystem::AttachAll(const std::vector<Carried>& carried) {
    // In the order the agents were enabled, so that crowd slots (and the
    // crowd's stepping order) do not depend on how the crowd came about.
    for (size_t i = 0; i < _agents.size(); ++i) {
        NavMeshAgent* agent = _agents[i];
        const bool was = i < carried.size() && carried[i].attached;
        // The carried position comes from the old crowd. If the new mesh no longer covers it, the
        // agent is moved without the warning, which is kept for agents that join for the first
        // time.
        const Vector3 position = was ? carried[i].position : agent->GetSceneObject().Position();
        if (AttachAgent(agent, position, !was) && was) {
            // A newly added crowd agent starts at rest; restoring the velocity keeps walkers from
            // halting at each rebuild.
            ToArray(carried[i].velocity, _crowd->getEditableAgent(agent->_crowdIndex)->vel);
        }
    }
}

void NavigationSystem::DestroyMesh() {
    // Destinations are kept, so AttachAgent can request them again on the next mesh.
    for (NavMeshAgent* agent : _agents) {
        agent->_crowdIndex = -1;
        agent->_targetRequested = false;
    }
    // The crowd and the query both point into the mesh, so the mesh is freed last. Detour's free
    // functions accept null, which makes this usable on a half-built state.
    dtFreeCrowd(_crowd);
    _crowd = nullptr;
    dtFreeNavMeshQuery(_query);
    _query = nullptr;
    dtFreeNavMesh(_mesh);
    _mesh = nullptr;
    _polygonCount = 0;
}

// Returns an empty string on success, otherwise the reason for the failure.
std::string NavigationSystem::BuildMesh() {
    NavBuildResult built = NavMeshBuilder(_settings, _floors, _obstacles).Build();
    if (!built.mesh) return built.Failure();
    // From here on the system owns the mesh, and the failure paths below free it through
    // DestroyMesh.
    _mesh = built.mesh;
    _query = dtAllocNavMeshQuery();
    if (!_query) {
        DestroyMesh();
        return "creating the mesh query failed: out of memory";
    }
    const dtStatus status = _query->init(_mesh, kQueryNodes);
    if (dtStatusFailed(status)) {
        DestroyMesh();
        return fmt::format("creating the mesh query failed: Detour status {:#x}", status);
    }
    _meshMin = built.meshMin;
    _meshMax = built.meshMax;
    _polygonCount = built.polygonCount;
    return {};
}

// Expects agents to have been taken out already, since the old crowd is freed here. `capacity`
// must be positive for the doubling to end: starting at 64 with 200 agents it gives 256.
void NavigationSystem::CreateCrowd(int capacity) {
    dtFreeCrowd(_crowd);
    while (capacity < static_cast<int>(_agents.size())) capacity *= 2;
    float maxRadius = _settings.agentRadius;
    for (NavMeshAgent* agent : _agents) maxRadius = std::max(maxRadius, agent->radius);
    _crowd = dtAllocCrowd();
    // The crowd's neighbour grid has cells of three times this radius.
    _crowd->init(capacity, std::max(maxRadius, 1.0f), _mesh);
    _crowdCapacity = capacity;
    // Initialising a crowd fills its avoidance settings with Detour's defaults, so the bands are
    // written into each new one.
    ConfigureAvoidance(*_crowd);
}

void NavigationSystem::ConfigureAvoidance(dtCrowd& crowd) {
    for (int band = 0; band < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++band) {
        const dtObstacleAvoidanceParams params = BandParams(band);
        crowd.setObstacleAvoidanceParams(band, &params);
    }
}

// A Detour crowd's capacity is fixed when it is initialised, so growing means a new crowd on the
// same mesh, with the agents carried over as in a rebuild.
void NavigationSystem::GrowCrowd() {
    std::vector<Carried> carried = TakeCrowd();
    CreateCrowd(_crowdCapacity * 2);
    AttachAll(carried);
}

// --- agents ------------------------------------------------------------------

bool NavigationSystem::AttachAgent(NavMeshAgent* agent, Vector3 position, bool warnIfOffMesh) {
    // True for an agent that is already in, false when there is no crowd to join.
    if (!_crowd || agent->_crowdIndex >= 0) return agent->_crowdIndex >= 0;
    std::uint64_t ref = 0;
    Vector3 onMesh;
    if (!FindNearest(position, std::numeric_limits<float>::infinity(), ref, onMesh)) return false;
    // Some height difference is normal because the mesh is built from voxels: with the default
    // settings up to 0.4 + 0.1 = 0.5 m passes without a warning, but sideways only 5 cm.
    if (warnIfOffMesh && (HorizontalDistance(position, onMesh) > kOffMeshHorizontal ||
                          std::abs(position.y - onMesh.y) > _settings.agentMaxClimb + _settings.cellHeight)) {
        Log::Warning(fmt::format(
            "NavMeshAgent on \"{}\" is off the navigation mesh at ({:.2f}, {:.2f}, {:.2f}); "
            "moved to the nearest point ({:.2f}, {:.2f}, {:.2f})",
            agent->GetSceneObject().Path(), position.x, position.y, position.z, onMesh.x, onMesh.y, onMesh.z));
    }
    const int band = BandOf(agent->avoidancePriority);
    const dtCrowdAgentParams params = AgentParams(*agent, true, band);
    float pos[3];
    ToArray(onMesh, pos);
    const int index = _crowd->addAgent(pos, &params);
    // The crowd is full. The agent keeps its negative index and EarlyUpdate tries it again.
    if (index < 0) return false;
    agent->_crowdIndex = index;
    // Recording what was just applied lets ApplyAgentParams skip the agent until a field, its band
    // or the avoidance changes.
    agent->_appliedSpeed = agent->speed;
    agent->_appliedAcceleration = agent->acceleration;
    agent->_appliedRadius = agent->radius;
    agent->_appliedHeight = agent->height;
    agent->_appliedBand = band;
    agent->_appliedAvoid = true;
    agent->GetSceneObject().SetPosition(onMesh);
    // Takes up a destination set while the agent was waiting, or one it had before a rebuild.
    if (agent->_hasDestination) RequestTarget(agent);
    return true;
}

void NavigationSystem::DetachAgent(NavMeshAgent* agent) {
    if (agent->_crowdIndex >= 0 && _crowd) _crowd->removeAgent(agent->_crowdIndex);
    agent->_crowdIndex = -1;
    agent->_targetRequested = false;
}

void NavigationSystem::ApplyAgentParams(NavMeshAgent* agent) {
    // Avoidance also keeps an agent a radius away from the mesh edges, on top
    // of the clearance the mesh has already: on the last stretch it would stop
    // short of a destination by a wall. So the last stretch is walked straight.
    const bool avoid = !agent->_targetRequested || agent->RemainingDistance() > agent->radius * 2.0f;
    const int band = BandOf(agent->avoidancePriority);
    // The raw fields are compared, not the limited values from AgentParams. Exact float comparison
    // works because the applied values are plain copies.
    if (agent->_appliedSpeed == agent->speed && agent->_appliedAcceleration == agent->acceleration &&
        agent->_appliedRadius == agent->radius && agent->_appliedHeight == agent->height &&
        agent->_appliedBand == band && agent->_appliedAvoid == avoid) {
        return;
    }
    const dtCrowdAgentParams params = AgentParams(*agent, avoid, band);
    _crowd->updateAgentParameters(agent->_crowdIndex, &params);
    agent->_appliedSpeed = agent->speed;
    agent->_appliedAcceleration = agent->acceleration;
    agent->_appliedRadius = agent->radius;
    agent->_appliedHeight = agent->height;
    agent->_appliedBand = band;
    agent->_appliedAvoid = avoid;
}

int NavigationSystem::BandOf(int priority) const {
    // Priorities outside the table count as the nearest valid one, here and in UpdatePriorityBands
    // alike.
    return _bandOfPriority[static_cast<size_t>(std::clamp(priority, 0, kPriorityCount - 1))];
}

void NavigationSystem::UpdatePriorityBands() {
    // Agents still waiting for a place count too, so their joining does not shift the bands of the
    // others.
    std::array<bool, kPriorityCount> used{};
    for (NavMeshAgent* agent : _agents)
        used[static_cast<size_t>(std::clamp(agent->avoidancePriority, 0, kPriorityCount - 1))] = true;
    const int distinct = static_cast<int>(std::count(used.begin(), used.end(), true));
    const int lastBand = DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS - 1;
    // Ranks spread over the bands; one priority alone sits in the middle.
    int rank = 0;
    for (int p = 0; p < kPriorityCount; ++p) {
        // Adding half the divisor rounds to the nearest band. With priorities 10, 50 and 90 in use
        // and 7 as the last band, ranks 0, 1 and 2 give bands 0, 4 and 7. Up to eight priorities
        // get a band each; with nine, ranks 4 and 5 both land in band 4.
        const int band = distinct <= 1 ? lastBand / 2 : (rank * lastBand + (distinct - 1) / 2) / (distinct - 1);
        _bandOfPriority[static_cast<size_t>(p)] = static_cast<unsigned char>(band);
        // Raised after the entry is written, so a priority's rank is the number of lower ones in
        // use.
        if (used[static_cast<size_t>(p)]) ++rank;
    }
}

// The agent must be in the crowd, as its index is used unchecked.
void NavigationSystem::RequestTarget(NavMeshAgent* agent) {
    std::uint64_t ref = 0;
    Vector3 onMesh;
    agent->_stopped = false;
    agent->_targetRequested = false;
    float pos[3];
    // Starts from the destination as given, not the earlier mesh point, so after a rebuild the
    // agent heads for the point of the new mesh nearest to what was asked.
    if (FindNearest(agent->_requestedDestination, std::numeric_limits<float>::infinity(), ref, onMesh)) {
        agent->_destination = onMesh;
        ToArray(onMesh, pos);
        // This only queues the request; the crowd finds the path during later steps, and until
        // then the target state is not valid.
        agent->_targetRequested = _crowd->requestMoveTarget(agent->_crowdIndex, static_cast<dtPolyRef>(ref), pos);
    }
    if (!agent->_targetRequested) _crowd->resetMoveTarget(agent->_crowdIndex);  // not on to the previous one
}

// --- queries -----------------------------------------------------------------

bool NavigationSystem::FindNearest(Vector3 position, float maxDistance, std::uint64_t& polyRef, Vector3& onMesh) const {
    if (!_query) return false;
    // The search box grows until it holds the whole mesh seen from `position`.
    float reach = 0;
    // The largest distance along any axis to the two corners of the mesh bounds; a box of this
    // half size around `position` covers the mesh.
    for (Vector3 corner : {_meshMin, _meshMax}) {
        reach = std::max(
            {reach, std::abs(corner.x - position.x), std::abs(corner.y - position.y), std::abs(corner.z - position.z)});
    }
    float center[3];
    ToArray(position, center);
    // Small boxes come first because most points lie near the mesh and a small search is cheap.
    // For a reach of 30 m the half sizes tried are 1, 4, 16 and 64, and after 64 the search gives
    // up.
    for (float half = 1.0f;; half *= 4.0f) {
        const float extents[3] = {half, std::max(half, _settings.agentHeight), half};
        dtPolyRef ref = 0;
        float nearest[3];
        // Detour reports success even for a box without polygons, and only the zero reference
        // shows that nothing was found.
        if (dtStatusSucceed(_query->findNearestPoly(center, extents, _filter.get(), &ref, nearest)) && ref != 0) {
            onMesh = FromArray(nearest);
            // The limit counts horizontal distance only, so a point high above the mesh can still
            // pass. The outputs differ here: `onMesh` is already set, `polyRef` is not.
            if (HorizontalDistance(position, onMesh) > maxDistance) return false;
            polyRef = ref;
            return true;
        }
        if (half > reach) return false;
    }
}

bool NavigationSystem::SamplePosition(Vector3 position, Vector3& onMesh, float maxDistance) const {
    std::uint64_t ref = 0;
    return FindNearest(position, maxDistance, ref, onMesh);
}

bool NavigationSystem::CalculatePath(Vector3 from, Vector3 to, NavPath& path) const {
    // Cleared first, so a false result leaves no corners from an earlier call.
    path.corners.clear();
    path.partial = false;
    std::uint64_t startRef = 0, endRef = 0;
    Vector3 start, end;
    const float inf = std::numeric_limits<float>::infinity();
    // Both ends are moved to the mesh from any distance, so the path may start and finish away
    // from the points given.
    if (!FindNearest(from, inf, startRef, start) || !FindNearest(to, inf, endRef, end)) return false;
    float s[3], e[3];
    ToArray(start, s);
    ToArray(end, e);
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status = _query->findPath(static_cast<dtPolyRef>(startRef), static_cast<dtPolyRef>(endRef), s, e,
                                             _filter.get(), polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // The search ended elsewhere: the end cannot be reached, or the path did not fit the node pool
    // or the buffer. The path then leads to the point of the last polygon closest to the wanted
    // end.
    if (polys[count - 1] != static_cast<dtPolyRef>(endRef)) {
        path.partial = true;
        float closest[3];
        _query->closestPointOnPoly(polys[count - 1], e, closest, nullptr);
        dtVcopy(e, closest);
    }
    float straight[kMaxStraightPath * 3];
    int straightCount = 0;
    // Pulls the polygon chain tight into corners, the start and end points included; corners
    // beyond the buffer are dropped.
    _query->findStraightPath(s, e, polys, count, straight, nullptr, nullptr, &straightCount, kMaxStraightPath);
    for (int i = 0; i < straightCount; ++i)
        path.corners.push_back(FromArray(&straight[static_cast<std::ptrdiff_t>(i) * 3]));
    return !path.corners.empty();
}

bool NavigationSystem::Raycast(Vector3 from, Vector3 to, Vector3& hit) const {
    std::uint64_t startRef = 0;
    Vector3 start;
    // Only the start is moved to the mesh. `to` may lie off it, in which case the ray meets an
    // edge on the way.
    if (!FindNearest(from, std::numeric_limits<float>::infinity(), startRef, start)) return false;
    float s[3], e[3], normal[3];
    ToArray(start, s);
    ToArray(to, e);
    float t = 0;
    dtPolyRef visited[kMaxPathPolys];
    int visitedCount = 0;
    // False covers a clear way as well as a missing mesh or a failed query, so only true says
    // anything about an edge.
    if (dtStatusFailed(_query->raycast(static_cast<dtPolyRef>(startRef), s, e, _filter.get(), &t, normal, visited,
                                       &visitedCount, kMaxPathPolys))) {
        return false;
    }
    if (t > 1.0f) return false;  // reached the end
    // `t` is the share of the way from the snapped start: 0.25 on an 8 m ray is a hit at 2 m. The
    // height is interpolated along the line, not read from the mesh.
    hit = start + (to - start) * t;
    return true;
}

}  // namespace engine
