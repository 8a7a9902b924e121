#pragma once
// Trigger reports for the world's colliders. Colliders register while they
// are active and enabled. After every fixed step the system finds the pairs
// that overlap (at least one side a trigger, never two colliders of the same
// object), and reports the pairs that began overlapping with OnTriggerEnter and
// those that stopped with OnTriggerExit, on every active and enabled component
// of both objects, each told about the other collider. Reports go in
// registration order of the pair's colliders, exits before enters.
//
// A collider that leaves the world while overlapping (disabled, its object
// deactivated or destroyed) is reported as leaving at once, before it goes;
// when its object is deactivated, before any component of it is disabled, so
// both sides hear the exit. An enter still waiting to be reported for it is
// dropped.
//
// Broad phase: a uniform grid over the floor plane (x and z), filed anew at
// every step by a counting sort (each collider by the cell of its centre), so
// filing costs a few nanoseconds a collider and candidates lie side by side in
// memory. Only colliders that moved or changed since the last step look for
// partners, in the cells their bounds reach widened by the largest half size
// in the grid; a pair of colliders that both stood still keeps its state
// without a test. Colliders much larger than a cell are kept apart and seen by
// every query.
//
// Ray casts look at every registered collider, placed where it is at the
// call: a handful of casts a frame (the pointer's presses) need no grid.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace engine {

// What a ray met first.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;  // from the ray's origin, in metres
};

class PhysicsSystem final : public WorldSystem {
public:
    explicit PhysicsSystem(World& world) : _world(world) {}
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void PhysicsStep() override;
    // The object's enabled colliders leave: every pair they belong to ends.
    void OnObjectDeactivating(SceneObject& object) override;

    // Called by colliders as they are enabled and disabled.
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    // Side of a grid cell in metres; suits colliders of about that size.
    float CellSize() const { return _cellSize; }
    void SetCellSize(float metres);  // positive; applies from the next step

    // The nearest registered collider that the ray from `origin` along
    // `direction` enters within `maxDistance`; false when there is none
    // (`hit` is then left alone). A collider the ray starts inside is not hit.
    // On equal distances the older collider wins.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                 bool includeTriggers = true) const;

    size_t ColliderCount() const { return _colliderCount; }
    // Pairs reported as overlapping and not yet as leaving.
    size_t ContactCount() const;

private:
    enum class Binning : std::uint8_t { None, Grid, Large };
    struct Entry {
        Collider* collider = nullptr;  // nullptr: free slot
        const SceneObject* object = nullptr;
        std::uint32_t serial = 0;  // registration order
        bool trigger = false;
        bool moved = true;  // shape or trigger flag changed at this step, or new
        bool fresh = true;  // registered since the last step
        Binning binning = Binning::None;
        WorldShape shape;
        Bounds bounds;
    };
    // A filed candidate: what the search for pairs reads first, side by side.
    struct Record {
        Bounds bounds;
        std::uint32_t slot;
        std::uint32_t serial;
        bool trigger;
        bool moved;
    };
    // Cells hash into a power-of-two number of buckets; cells that share a
    // bucket only add candidates that the bounds test turns away.
    struct Grid {
        std::vector<std::uint32_t> start;  // records of bucket b: [start[b], start[b + 1])
        std::vector<std::uint32_t> fill;
        std::vector<Record> records;
        float maxHalfExtent = 0;  // over its colliders, this step
    };
    enum class ContactState : std::uint8_t { Pending, Inside, Leaving, Gone };
    struct Contact {
        std::uint64_t key = 0;  // serials of both colliders, the older one high
        Collider* a = nullptr;  // the older collider
        Collider* b = nullptr;
        ContactState state = ContactState::Pending;
        // Sides that still wait for the report of the current state (enter for
        // Inside, exit for Gone) while it is being delivered.
        bool waitA = false;
        bool waitB = false;
    };
    struct Found {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        bool operator<(const Found& o) const { return key < o.key; }
    };
    struct Delivery {
        Ref<Collider> self;
        Ref<Collider> other;
        bool enter;
    };

    void Refresh(Entry& entry);
    void FileAll();
    void Query(std::uint32_t slot);
    void Consider(const Entry& self, std::uint32_t selfSlot, const Record& candidate);
    void QueryGrid(const Entry& self, std::uint32_t selfSlot, const Grid& grid);
    void MergeContacts();
    Contact* FindContact(std::uint64_t key);
    // The contacts of the collider with this serial, in key order.
    std::vector<Contact*> ContactsOf(std::uint32_t serial);
    void ContactsChanged();
    bool Moved(const Collider& collider) const;
    void Report(Contact& contact, bool enter);
    void Deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool enter);

    World& _world;
    float _cellSize = 2.0f;
    std::vector<Entry> _entries;  // by slot
    std::vector<std::uint32_t> _freeSlots;
    size_t _colliderCount = 0;
    std::uint32_t _nextSerial = 1;

    // Triggers and solid colliders are filed apart: a solid one looks among triggers only.
    Grid _triggers;
    Grid _solids;
    std::vector<std::uint32_t> _bucketOf;  // by slot, while filing
    std::vector<Record> _large;  // colliders too large for the grid
    std::vector<std::uint32_t> _visited;  // buckets one query has looked at

    std::vector<Contact> _contacts;  // sorted by key
    std::vector<std::uint32_t> _byNewer;  // indices into _contacts by the newer side's serial
    bool _byNewerValid = false;
    int _scansSinceChange = 0;
    std::vector<Contact> _merged;
    std::vector<Found> _found;
    std::vector<std::uint64_t> _enters;
    std::vector<std::uint64_t> _exits;
};

}  // namespace engine
