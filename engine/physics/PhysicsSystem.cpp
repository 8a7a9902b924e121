/*
 * Finds the collider pairs that begin or stop overlapping in a physics step and tells the
 * components on both sides. A step refreshes the registered shapes, files them into two hashed
 * grids over x and z, queries only for colliders that moved, and merges the sorted finds with the
 * contacts kept from the step before. The contact list is the shared state: it stays sorted by
 * key, and the merge and the lookups rely on that order. Within a step, hooks run only after the
 * merge. They may unregister colliders, which marks contacts as gone and leaves the list's layout
 * alone.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// A collider whose half size exceeds this many cells is kept out of the grid.
constexpr float kLargeHalfExtentInCells = 2;

bool IsFinite(const Bounds& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

// Has to be a power of two: FileAll only doubles it, and BucketOf masks with the count minus one.
constexpr size_t kMinBuckets = 64;

// Hashes a cell to a bucket. The casts to unsigned make negative cells and overflowing products
// wrap in a defined way. Distant cells can share a bucket, so callers must still test bounds.
std::uint32_t BucketOf(std::int32_t x, std::int32_t z, size_t bucketCount) {
    const std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(z) * 19349663u);
    return h & static_cast<std::uint32_t>(bucketCount - 1);
}

}  // namespace

// --- registration ------------------------------------------------------------

void PhysicsSystem::Register(Collider& collider) {
    // A second call for a registered collider changes nothing, so it keeps its serial and its
    // contacts.
    if (collider._physicsSlot >= 0) return;
    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
    }
    Entry& entry = _entries[slot];
    entry = Entry{};
    entry.collider = &collider;
    entry.object = &collider.GetSceneObject();
    // Slots are reused but each registration takes a new serial. Contacts are keyed by serial, so
    // those of a slot's former occupant are not mistaken for the new collider's.
    entry.serial = _nextSerial++;
    collider._physicsSlot = static_cast<std::int32_t>(slot);
    ++_colliderCount;
}

// Ends the contacts of the object's colliders. Deliver reaches only objects active in the
// hierarchy, so this object's own components hear the exits only if this runs before it turns
// inactive. A later Unregister of the same collider finds slot -1 and returns.
void PhysicsSystem::OnObjectDeactivating(SceneObject& object) {
    // Index loop: an exit hook may add components while we walk.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* collider = dynamic_cast<Collider*>(object.ComponentAt(i));
        if (collider && collider->_enableCalled) Unregister(*collider);
    }
}

void PhysicsSystem::Unregister(Collider& collider) {
    if (collider._physicsSlot < 0) return;
    const auto slot = static_cast<std::uint32_t>(collider._physicsSlot);
    // Read before the entry is cleared, because the contacts can be found only by this serial.
    const std::uint32_t serial = _entries[slot].serial;
    _entries[slot] = Entry{};
    _freeSlots.push_back(slot);
    collider._physicsSlot = -1;
    --_colliderCount;

    // Every pair it belongs to ends now. Sides that were told it entered are
    // told it left; a report still on its way is cut short.
    std::vector<Delivery> deliveries;
    for (Contact* c : ContactsOf(serial)) {
        // What each side is owed depends on how far the reporting got. Pending: neither side heard
        // of the entry, so neither hears of an exit. Inside: only sides no longer waiting were
        // told of the entry. Leaving: the exit was queued but not yet reported, so both are told
        // here. Gone with a wait flag set: an exit report is under way, and the waiting side gets
        // its call from here.
        switch (c->state) {
            case ContactState::Pending: break;
            case ContactState::Inside:
                if (!c->waitA) deliveries.push_back({c->a, c->b, false});
                if (!c->waitB) deliveries.push_back({c->b, c->a, false});
                break;
            case ContactState::Leaving:
                deliveries.push_back({c->a, c->b, false});
                deliveries.push_back({c->b, c->a, false});
                break;
            case ContactState::Gone:
                if (c->waitA) deliveries.push_back({c->a, c->b, false});
                if (c->waitB) deliveries.push_back({c->b, c->a, false});
                break;
        }
        // Marked, not erased: PhysicsStep and Report may be further up the call stack, holding a
        // reference into this list.
        c->state = ContactState::Gone;
        c->waitA = c->waitB = false;
    }
    // Hooks run only once all the contacts are marked. One that unregisters the other collider
    // comes back into this method, finds the shared contact Gone with no side waiting, and reports
    // nothing twice.
    for (const Delivery& d : deliveries) Deliver(d.self, d.other, d.enter);
}

std::vector<PhysicsSystem::Contact*> PhysicsSystem::ContactsOf(std::uint32_t serial) {
    std::vector<Contact*> found;
    // The low 32 bits of a key are the serial of the collider registered later.
    auto newer = [this](std::uint32_t i) { return static_cast<std::uint32_t>(_contacts[i].key); };
    // Many colliders leaving together (a scene unloads) would each scan every
    // contact: past a few, an index by the newer side pays for itself.
    if (!_byNewerValid && ++_scansSinceChange > 8) {
        _byNewer.resize(_contacts.size());
        for (std::uint32_t i = 0; i < _byNewer.size(); ++i) _byNewer[i] = i;
        std::sort(_byNewer.begin(), _byNewer.end(),
                  [&](std::uint32_t l, std::uint32_t r) { return newer(l) < newer(r); });
        _byNewerValid = true;
    }
    if (!_byNewerValid) {
        for (Contact& c : _contacts) {
            if ((c.key >> 32) == serial || static_cast<std::uint32_t>(c.key) == serial) found.push_back(&c);
        }
        return found;
    }
    // As the older side its contacts are one run of keys.
    const std::uint64_t first = static_cast<std::uint64_t>(serial) << 32;
    // Keys with this serial in the high half lie from serial << 32 up to, but not including,
    // (serial + 1) << 32. For serial 5 that takes in the pairs (5, 6) and (5, 9) and stops before
    // (6, 7).
    auto byKey = [](const Contact& c, std::uint64_t k) { return c.key < k; };
    auto it = std::lower_bound(_contacts.begin(), _contacts.end(), first, byKey);
    const auto end = std::lower_bound(it, _contacts.end(), first + (std::uint64_t{1} << 32), byKey);
    for (; it != end; ++it) found.push_back(&*it);
    // As the newer side, through the index.
    const auto from = std::lower_bound(_byNewer.begin(), _byNewer.end(), serial,
                                       [&](std::uint32_t i, std::uint32_t s) { return newer(i) < s; });
    const auto to =
        std::upper_bound(from, _byNewer.end(), serial, [&](std::uint32_t s, std::uint32_t i) { return s < newer(i); });
    for (auto i = from; i != to; ++i) found.push_back(&_contacts[*i]);
    // Restores key order, which the plain scan gives by itself, so exits go out in the same order
    // whichever way the contacts were found.
    std::sort(found.begin(), found.end(), [](const Contact* l, const Contact* r) { return l->key < r->key; });
    return found;
}

// Counts only pairs reported as entered. During a step's enter hooks, the pair being reported is
// already included and those still Pending are not.
size_t PhysicsSystem::ContactCount() const {
    return static_cast<size_t>(std::count_if(_contacts.begin(), _contacts.end(),
                                             [](const Contact& c) { return c.state == ContactState::Inside; }));
}

void PhysicsSystem::SetCellSize(float metres) {
    // Written as a negated comparison so that NaN is rejected too. A new size applies from the
    // next step, when FileAll files everything again.
    if (!(metres > 0) || !std::isfinite(metres))
        throw std::invalid_argument("PhysicsSystem cell size must be positive");
    _cellSize = metres;
}

// --- ray casts ---------------------------------------------------------------

bool PhysicsSystem::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                            bool includeTriggers) const {
    const Vector3 unit = direction.Normalized();
    // Rejects a direction that normalizes to zero, and a maximum distance that is negative or NaN.
    // An infinite maximum is allowed.
    if (unit == Vector3::Zero() || !(maxDistance >= 0)) return false;
    const Entry* best = nullptr;
    float bestDistance = maxDistance;
    // Asks each collider for its shape as it stands now, not as of the last step, so the result
    // follows transforms changed since then.
    for (const Entry& entry : _entries) {
        if (!entry.collider || (!includeTriggers && entry.collider->isTrigger)) continue;
        float distance = 0;
        if (!entry.collider->GetWorldShape().Raycast(origin, unit, distance) || !std::isfinite(distance)) continue;
        // A hit exactly at the maximum distance counts. Equal distances go to the lower serial,
        // because slot order says nothing about age once slots are reused.
        if (distance > bestDistance || (best && distance == bestDistance && entry.serial > best->serial)) continue;
        best = &entry;
        bestDistance = distance;
    }
    if (!best) return false;
    hit.collider = best->collider;
    hit.distance = bestDistance;
    hit.point = origin + unit * bestDistance;
    return true;
}

// --- grid --------------------------------------------------------------------

void PhysicsSystem::Refresh(Entry& entry) {
    const WorldShape shape = entry.collider->GetWorldShape();
    const bool trigger = entry.collider->isTrigger;
    // Compares with the shape and flag last stored here. A changed trigger flag counts as movement
    // because it alone can make or end a pair, and only colliders that moved are queried for.
    entry.moved = entry.fresh || !(shape == entry.shape) || trigger != entry.trigger;
    if (!entry.moved) return;
    entry.fresh = false;
    entry.shape = shape;
    entry.trigger = trigger;
    entry.bounds = shape.WorldBounds();
}

// Files the entries by a counting sort, so each bucket is one contiguous run of records. The
// bucket count doubles from 64 until it reaches twice the collider count: 100 colliders give 256.
void PhysicsSystem::FileAll() {
    size_t bucketCount = kMinBuckets;  // about two a collider keeps shared buckets rare
    while (bucketCount < _colliderCount * 2) bucketCount *= 2;
    for (Grid* grid : {&_triggers, &_solids}) {
        grid->start.assign(bucketCount + 1, 0);
        grid->maxHalfExtent = 0;
    }
    _bucketOf.resize(_entries.size());
    _large.clear();

    // Count, then place each grid collider in its bucket's range.
    constexpr std::uint32_t kNotFiled = ~0u;
    for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        _bucketOf[slot] = kNotFiled;
        if (!entry.collider) continue;
        const Bounds& b = entry.bounds;
        // Such a collider is neither filed nor queried for. When its shape first turns non-finite
        // it counts as moved, so MergeContacts finds no pair for its contacts and ends them.
        entry.binning = Binning::None;  // a shape that is not finite overlaps nothing
        if (!IsFinite(b)) continue;
        const float halfX = (b.max.x - b.min.x) * 0.5f;
        const float halfZ = (b.max.z - b.min.z) * 0.5f;
        // The cell is that of the bounds' centre, and floor keeps negatives apart from zero: -0.5
        // cells falls in cell -1.
        const double x = std::floor((static_cast<double>(b.min.x) + halfX) / _cellSize);
        const double z = std::floor((static_cast<double>(b.min.z) + halfZ) / _cellSize);
        constexpr double kLimit = 1e9;
        // Keeping big shapes out holds maxHalfExtent to two cells, so one large floor cannot widen
        // the other queries. With 4 m cells, a half size above 8 m is large. The limit on the cell
        // numbers keeps their conversion to 32 bits in range.
        if (std::max(halfX, halfZ) > kLargeHalfExtentInCells * _cellSize || std::abs(x) > kLimit ||
            std::abs(z) > kLimit) {
            entry.binning = Binning::Large;
            _large.push_back({b, slot, entry.serial, entry.trigger, entry.moved});
            continue;
        }
        entry.binning = Binning::Grid;
        Grid& grid = entry.trigger ? _triggers : _solids;
        grid.maxHalfExtent = std::max({grid.maxHalfExtent, halfX, halfZ});
        const std::uint32_t bucket = BucketOf(static_cast<std::int32_t>(x), static_cast<std::int32_t>(z), bucketCount);
        _bucketOf[slot] = bucket;
        ++grid.start[bucket + 1];
    }
    // Running sums turn counts into offsets: buckets holding 2, 0 and 3 records give starts 0, 2,
    // 2, 5. The fill array then serves as each bucket's write position.
    for (Grid* grid : {&_triggers, &_solids}) {
        for (size_t i = 1; i <= bucketCount; ++i) grid->start[i] += grid->start[i - 1];
        grid->fill.assign(grid->start.begin(), grid->start.end() - 1);
        grid->records.resize(grid->start[bucketCount]);
    }
    for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
        if (_bucketOf[slot] == kNotFiled) continue;
        const Entry& entry = _entries[slot];
        Grid& grid = entry.trigger ? _triggers : _solids;
        grid.records[grid.fill[_bucketOf[slot]]++] = {entry.bounds, slot, entry.serial, entry.trigger, entry.moved};
    }
}

// --- finding pairs -----------------------------------------------------------

inline void PhysicsSystem::Consider(const Entry& a, std::uint32_t selfSlot, const Record& candidate) {
    // The cheap tests on the record come first, and the exact shape test last. A candidate that
    // stood still makes no query of its own, so this one has to record the pair whichever side is
    // older.
    if (!a.bounds.Intersects(candidate.bounds) || candidate.slot == selfSlot) return;
    if (!a.trigger && !candidate.trigger) return;
    if (candidate.moved && candidate.serial < a.serial) return;  // both moved: the older one's query finds the pair
    const Entry& b = _entries[candidate.slot];
    // One body: an object's colliders never trigger each other or those of its own parts.
    if (a.object == b.object || a.object->IsChildOf(b.object) || b.object->IsChildOf(a.object)) return;
    if (!WorldShape::Overlaps(a.shape, b.shape)) return;
    // The older collider always becomes side a and the high half of the key: serials 7 and 3 give
    // (3 << 32) | 7. A pair thus has one key, whichever side found it.
    if (a.serial < b.serial) {
        _found.push_back({(static_cast<std::uint64_t>(a.serial) << 32) | b.serial, a.collider, b.collider});
    } else {
        _found.push_back({(static_cast<std::uint64_t>(b.serial) << 32) | a.serial, b.collider, a.collider});
    }
}

void PhysicsSystem::QueryGrid(const Entry& self, std::uint32_t selfSlot, const Grid& grid) {
    // A collider of this grid can reach into these bounds only from a cell this close.
    const Bounds& b = self.bounds;
    // Records are filed by centre, so the search widens by the largest half size in this grid.
    // With 4 m cells, bounds from 10 to 12 and a reach of 3, it covers 7 to 15, which is cells 1
    // to 3.
    const float reach = grid.maxHalfExtent;
    const auto cell = [this](float v) { return static_cast<std::int32_t>(std::floor(v / _cellSize)); };
    const std::int32_t x0 = cell(b.min.x - reach), x1 = cell(b.max.x + reach);
    const std::int32_t z0 = cell(b.min.z - reach), z1 = cell(b.max.z + reach);
    const size_t bucketCount = grid.start.size() - 1;
    _visited.clear();
    for (std::int32_t x = x0; x <= x1; ++x) {
        for (std::int32_t z = z0; z <= z1; ++z) {
            const std::uint32_t bucket = BucketOf(x, z, bucketCount);
            if (grid.start[bucket] == grid.start[bucket + 1]) continue;
            // Two cells in range can hash to one bucket. Reading it twice would put the same pair
            // into the finds twice, and MergeContacts would take the second for a new contact.
            if (std::find(_visited.begin(), _visited.end(), bucket) != _visited.end()) continue;
            _visited.push_back(bucket);
            for (std::uint32_t i = grid.start[bucket]; i < grid.start[bucket + 1]; ++i)
                Consider(self, selfSlot, grid.records[i]);
        }
    }
}

void PhysicsSystem::Query(std::uint32_t slot) {
    // Every collider is filed once, in one bucket of one grid or among the
    // large ones, so visiting each bucket once sees each candidate once.
    const Entry& self = _entries[slot];
    // A large collider skips the cell search and runs through the grid records directly. One that
    // is not a trigger skips the solids, since such a pair would have no trigger.
    if (self.binning == Binning::Large) {
        for (const Record& r : _triggers.records) Consider(self, slot, r);
        if (self.trigger) {
            for (const Record& r : _solids.records) Consider(self, slot, r);
        }
    } else if (self.binning == Binning::Grid) {
        QueryGrid(self, slot, _triggers);
        if (self.trigger) QueryGrid(self, slot, _solids);
    } else {
        return;
    }
    for (const Record& r : _large) Consider(self, slot, r);
}

void PhysicsSystem::MergeContacts() {
    _merged.clear();
    _enters.clear();
    _exits.clear();
    size_t i = 0;
    size_t j = 0;
    // Walks two lists sorted by key side by side. A key only among the contacts may be an exit, a
    // key only among the finds is an entry, and a key in both is carried over without a report.
    while (i < _contacts.size() || j < _found.size()) {
        if (i < _contacts.size() && _contacts[i].state == ContactState::Gone) {
            ++i;
        } else if (j == _found.size() || (i < _contacts.size() && _contacts[i].key < _found[j].key)) {
            Contact c = _contacts[i++];
            if (c.state != ContactState::Inside) continue;
            // If neither side moved, neither was queried for, so the missing find proves nothing.
            // If either moved, its query would have found the pair, and its absence means they
            // parted.
            if (!Moved(*c.a) && !Moved(*c.b)) {  // neither looked: still inside
                _merged.push_back(c);
                continue;
            }
            c.state = ContactState::Leaving;
            _exits.push_back(c.key);
            // Leaving and Pending contacts stay in the list until reported, so that an Unregister
            // from an earlier hook can find and settle them.
            _merged.push_back(c);
        } else if (i == _contacts.size() || _found[j].key < _contacts[i].key) {
            const Found& f = _found[j++];
            _merged.push_back({f.key, f.a, f.b, ContactState::Pending, false, false});
            _enters.push_back(f.key);
        } else {
            _merged.push_back(_contacts[i++]);
            ++j;
        }
    }
    _contacts.swap(_merged);
    ContactsChanged();
}

bool PhysicsSystem::Moved(const Collider& collider) const {
    // Needs a registered collider. MergeContacts may ask because Unregister marks a collider's
    // contacts Gone, and those are skipped before this call.
    return _entries[static_cast<size_t>(collider._physicsSlot)].moved;
}

PhysicsSystem::Contact* PhysicsSystem::FindContact(std::uint64_t key) {
    auto it = std::lower_bound(_contacts.begin(), _contacts.end(), key,
                               [](const Contact& c, std::uint64_t k) { return c.key < k; });
    return it != _contacts.end() && it->key == key ? &*it : nullptr;
}

// --- reporting ---------------------------------------------------------------

void PhysicsSystem::PhysicsStep() {
    // All entries are refreshed before any is filed, because the records copy the moved flags that
    // Consider uses to decide which side reports a pair.
    for (Entry& entry : _entries) {
        if (entry.collider) Refresh(entry);
    }
    FileAll();
    _found.clear();
    for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
        if (_entries[slot].collider && _entries[slot].moved) Query(slot);
    }
    std::sort(_found.begin(), _found.end());
    MergeContacts();

    // Hooks may disable or destroy colliders meanwhile: Unregister then marks
    // their contacts, and the contact list keeps its order until the end.
    for (std::uint64_t key : _exits) {
        // Looked up again for each key, with its state checked: a hook run earlier in this loop
        // may have unregistered a side, and Unregister has then already settled the contact.
        Contact* c = FindContact(key);
        if (c && c->state == ContactState::Leaving) Report(*c, false);
    }
    for (std::uint64_t key : _enters) {
        Contact* c = FindContact(key);
        if (c && c->state == ContactState::Pending) Report(*c, true);
    }
    // Only now may contacts be erased, as no report holds a reference any more. Erasing keeps the
    // key order but shifts positions, which the index by newer side stores.
    std::erase_if(_contacts, [](const Contact& c) { return c.state == ContactState::Gone; });
    ContactsChanged();
}

void PhysicsSystem::ContactsChanged() {
    _byNewerValid = false;
    _scansSinceChange = 0;
}

void PhysicsSystem::Report(Contact& contact, bool enter) {
    const ContactState reported = enter ? ContactState::Inside : ContactState::Gone;
    // State and wait flags are set before the first hook runs, so an Unregister made inside it can
    // tell which side has been told.
    contact.state = reported;
    contact.waitA = false;
    contact.waitB = true;
    const Ref<Collider> a = contact.a;
    const Ref<Collider> b = contact.b;
    Deliver(a, b, enter);
    // If the first hook unregistered either collider, Unregister has cleared waitB. After an entry
    // the second side then hears nothing, and after an exit it has been told already.
    if (contact.state == reported && contact.waitB) {
        contact.waitB = false;
        Deliver(b, a, enter);
    }
}

void PhysicsSystem::Deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
    if (!self || !other) return;
    const Ref<SceneObject> object = &self->GetSceneObject();
    // The object, its activity and the component count are checked afresh on each pass, because
    // the previous hook may have changed any of them.
    for (size_t i = 0; object && object->ActiveInHierarchy() && i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (!c->_enableCalled || c->_destroyed) continue;
        // Fetched anew for each component: once a hook has destroyed the other collider, the
        // remaining components are not called.
        Collider* o = other.Get();
        if (!o) return;
        if (enter) {
            _world.Guarded(c, "OnTriggerEnter", [c, o] { c->OnTriggerEnter(*o); });
        } else {
            _world.Guarded(c, "OnTriggerExit", [c, o] { c->OnTriggerExit(*o); });
        }
    }
}

}  // namespace engine
