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
// Broad phase: a uniform grid over the floor plane (x and z). A collider is
// re-filed only when it crosses into other cells, so colliders that stand
// still cost one shape update a step. Colliders too large for the grid are
// kept apart and tested against every trigger.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace engine {

class PhysicsSystem final : public WorldSystem {
public:
    explicit PhysicsSystem(World& world) : _world(world) {}
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void PhysicsStep() override;

    // Called by colliders as they are enabled and disabled.
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    // Side of a grid cell in metres; suits colliders of about that size.
    float CellSize() const { return _cellSize; }
    void SetCellSize(float metres);

    size_t ColliderCount() const { return _colliderCount; }
    // Pairs reported as overlapping and not yet as leaving.
    size_t ContactCount() const;

private:
    enum class Binning : std::uint8_t { None, Grid, Large };
    struct Entry {
        Collider* collider = nullptr;  // nullptr: free slot
        const SceneObject* object = nullptr;
        std::uint32_t serial = 0;      // registration order
        bool trigger = false;
        Binning binning = Binning::None;
        std::int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // cells while binned in the grid
        std::uint64_t stamp = 0;       // last query that looked at this entry
        WorldShape shape;
        Bounds bounds;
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

    void Refresh(std::uint32_t slot, Entry& entry);
    void Bin(std::uint32_t slot, Entry& entry);
    void Unbin(std::uint32_t slot, Entry& entry);
    std::vector<std::uint32_t>& Cell(std::int32_t x, std::int32_t z);
    std::vector<std::uint32_t>* FindCell(std::int32_t x, std::int32_t z);
    void Query(std::uint32_t slot);
    void Consider(Entry& self, Entry& other);
    void MergeContacts();
    Contact* FindContact(std::uint64_t key);
    void Report(Contact& contact, bool enter);
    void Deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool enter);

    World& _world;
    float _cellSize = 2.0f;
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _freeSlots;
    size_t _colliderCount = 0;
    std::uint32_t _nextSerial = 1;
    std::uint64_t _queryStamp = 0;

    std::unordered_map<std::uint64_t, std::uint32_t> _cellIndex;  // cell key -> index in _cells
    std::vector<std::vector<std::uint32_t>> _cells;               // slots filed in each cell
    std::vector<std::uint32_t> _large;                            // slots too large for the grid

    std::vector<Contact> _contacts;  // sorted by key
    std::vector<Contact> _merged;
    std::vector<Found> _found;
    std::vector<std::uint64_t> _enters;
    std::vector<std::uint64_t> _exits;
};

}  // namespace engine
