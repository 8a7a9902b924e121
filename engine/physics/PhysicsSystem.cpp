#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// A collider spanning more cells than this is kept out of the grid.
constexpr double kMaxCellsPerCollider = 4096;

bool IsFinite(const Bounds& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

std::uint64_t CellKey(std::int32_t x, std::int32_t z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

}  // namespace

// --- registration ------------------------------------------------------------

void PhysicsSystem::Register(Collider& collider) {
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
    entry.serial = _nextSerial++;
    collider._physicsSlot = static_cast<std::int32_t>(slot);
    ++_colliderCount;
}

void PhysicsSystem::Unregister(Collider& collider) {
    if (collider._physicsSlot < 0) return;
    const auto slot = static_cast<std::uint32_t>(collider._physicsSlot);
    Unbin(slot, _entries[slot]);
    _entries[slot] = Entry{};
    _freeSlots.push_back(slot);
    collider._physicsSlot = -1;
    --_colliderCount;

    // Every pair it belongs to ends now. Sides that were told it entered are
    // told it left; a report still on its way is cut short.
    std::vector<Delivery> deliveries;
    for (Contact& c : _contacts) {
        if (c.a != &collider && c.b != &collider) continue;
        switch (c.state) {
            case ContactState::Pending:
                break;
            case ContactState::Inside:
                if (!c.waitA) deliveries.push_back({c.a, c.b, false});
                if (!c.waitB) deliveries.push_back({c.b, c.a, false});
                break;
            case ContactState::Leaving:
                deliveries.push_back({c.a, c.b, false});
                deliveries.push_back({c.b, c.a, false});
                break;
            case ContactState::Gone:
                if (c.waitA) deliveries.push_back({c.a, c.b, false});
                if (c.waitB) deliveries.push_back({c.b, c.a, false});
                break;
        }
        c.state = ContactState::Gone;
        c.waitA = c.waitB = false;
    }
    for (const Delivery& d : deliveries) Deliver(d.self, d.other, d.enter);
}

size_t PhysicsSystem::ContactCount() const {
    return static_cast<size_t>(
        std::count_if(_contacts.begin(), _contacts.end(), [](const Contact& c) { return c.state == ContactState::Inside; }));
}

void PhysicsSystem::SetCellSize(float metres) {
    if (!(metres > 0) || !std::isfinite(metres)) throw std::invalid_argument("PhysicsSystem cell size must be positive");
    for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) Unbin(slot, _entries[slot]);
    _cells.clear();
    _cellIndex.clear();
    _cellSize = metres;
}

// --- grid --------------------------------------------------------------------

std::vector<std::uint32_t>& PhysicsSystem::Cell(std::int32_t x, std::int32_t z) {
    auto [it, added] = _cellIndex.try_emplace(CellKey(x, z), static_cast<std::uint32_t>(_cells.size()));
    if (added) _cells.emplace_back();
    return _cells[it->second];
}

std::vector<std::uint32_t>* PhysicsSystem::FindCell(std::int32_t x, std::int32_t z) {
    auto it = _cellIndex.find(CellKey(x, z));
    return it == _cellIndex.end() ? nullptr : &_cells[it->second];
}

void PhysicsSystem::Bin(std::uint32_t slot, Entry& entry) {
    if (entry.binning == Binning::Large) {
        _large.push_back(slot);
    } else if (entry.binning == Binning::Grid) {
        for (std::int32_t x = entry.x0; x <= entry.x1; ++x) {
            for (std::int32_t z = entry.z0; z <= entry.z1; ++z) Cell(x, z).push_back(slot);
        }
    }
}

void PhysicsSystem::Unbin(std::uint32_t slot, Entry& entry) {
    auto remove = [slot](std::vector<std::uint32_t>& list) {
        auto it = std::find(list.begin(), list.end(), slot);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (entry.binning == Binning::Large) {
        remove(_large);
    } else if (entry.binning == Binning::Grid) {
        for (std::int32_t x = entry.x0; x <= entry.x1; ++x) {
            for (std::int32_t z = entry.z0; z <= entry.z1; ++z) {
                if (auto* cell = FindCell(x, z)) remove(*cell);
            }
        }
    }
    entry.binning = Binning::None;
}

void PhysicsSystem::Refresh(std::uint32_t slot, Entry& entry) {
    entry.shape = entry.collider->GetWorldShape();
    entry.bounds = entry.shape.WorldBounds();
    entry.trigger = entry.collider->isTrigger;

    Binning binning = Binning::None;  // a shape that is not finite overlaps nothing
    std::int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    if (IsFinite(entry.bounds)) {
        const double fx0 = std::floor(entry.bounds.min.x / _cellSize);
        const double fz0 = std::floor(entry.bounds.min.z / _cellSize);
        const double fx1 = std::floor(entry.bounds.max.x / _cellSize);
        const double fz1 = std::floor(entry.bounds.max.z / _cellSize);
        constexpr double kLimit = 1e9;
        const bool inRange = std::abs(fx0) < kLimit && std::abs(fz0) < kLimit && std::abs(fx1) < kLimit && std::abs(fz1) < kLimit;
        if (!inRange || (fx1 - fx0 + 1) * (fz1 - fz0 + 1) > kMaxCellsPerCollider) {
            binning = Binning::Large;
        } else {
            binning = Binning::Grid;
            x0 = static_cast<std::int32_t>(fx0);
            z0 = static_cast<std::int32_t>(fz0);
            x1 = static_cast<std::int32_t>(fx1);
            z1 = static_cast<std::int32_t>(fz1);
        }
    }
    if (binning == entry.binning &&
        (binning != Binning::Grid || (x0 == entry.x0 && z0 == entry.z0 && x1 == entry.x1 && z1 == entry.z1))) {
        return;  // stays in its cells
    }
    Unbin(slot, entry);
    entry.binning = binning;
    entry.x0 = x0;
    entry.z0 = z0;
    entry.x1 = x1;
    entry.z1 = z1;
    Bin(slot, entry);
}

// --- finding pairs -----------------------------------------------------------

void PhysicsSystem::Consider(Entry& self, Entry& other) {
    if (other.stamp == _queryStamp) return;  // seen in another cell of this query
    other.stamp = _queryStamp;
    if (other.trigger && other.serial < self.serial) return;  // two triggers: the older one's query finds the pair
    if (other.object == self.object) return;
    if (!self.bounds.Intersects(other.bounds)) return;
    if (!WorldShape::Overlaps(self.shape, other.shape)) return;
    const Entry& older = self.serial < other.serial ? self : other;
    const Entry& newer = self.serial < other.serial ? other : self;
    _found.push_back({(static_cast<std::uint64_t>(older.serial) << 32) | newer.serial, older.collider, newer.collider});
}

void PhysicsSystem::Query(std::uint32_t slot) {
    Entry& self = _entries[slot];
    self.stamp = ++_queryStamp;
    if (self.binning == Binning::Large) {
        for (Entry& other : _entries) {
            if (other.collider && other.binning != Binning::None) Consider(self, other);
        }
        return;
    }
    if (self.binning != Binning::Grid) return;
    for (std::int32_t x = self.x0; x <= self.x1; ++x) {
        for (std::int32_t z = self.z0; z <= self.z1; ++z) {
            if (const auto* cell = FindCell(x, z)) {
                for (std::uint32_t s : *cell) Consider(self, _entries[s]);
            }
        }
    }
    for (std::uint32_t s : _large) Consider(self, _entries[s]);
}

void PhysicsSystem::MergeContacts() {
    _merged.clear();
    _enters.clear();
    _exits.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < _contacts.size() || j < _found.size()) {
        if (i < _contacts.size() && _contacts[i].state == ContactState::Gone) {
            ++i;
        } else if (j == _found.size() || (i < _contacts.size() && _contacts[i].key < _found[j].key)) {
            Contact c = _contacts[i++];
            if (c.state != ContactState::Inside) continue;
            c.state = ContactState::Leaving;
            _exits.push_back(c.key);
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
}

PhysicsSystem::Contact* PhysicsSystem::FindContact(std::uint64_t key) {
    auto it = std::lower_bound(_contacts.begin(), _contacts.end(), key,
                               [](const Contact& c, std::uint64_t k) { return c.key < k; });
    return it != _contacts.end() && it->key == key ? &*it : nullptr;
}

// --- reporting ---------------------------------------------------------------

void PhysicsSystem::PhysicsStep() {
    for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
        if (_entries[slot].collider) Refresh(slot, _entries[slot]);
    }
    _found.clear();
    for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
        if (_entries[slot].collider && _entries[slot].trigger) Query(slot);
    }
    std::sort(_found.begin(), _found.end());
    MergeContacts();

    // Hooks may disable or destroy colliders meanwhile: Unregister then marks
    // their contacts, and the contact list keeps its order until the end.
    for (std::uint64_t key : _exits) {
        Contact* c = FindContact(key);
        if (c && c->state == ContactState::Leaving) Report(*c, false);
    }
    for (std::uint64_t key : _enters) {
        Contact* c = FindContact(key);
        if (c && c->state == ContactState::Pending) Report(*c, true);
    }
    std::erase_if(_contacts, [](const Contact& c) { return c.state == ContactState::Gone; });
}

void PhysicsSystem::Report(Contact& contact, bool enter) {
    const ContactState reported = enter ? ContactState::Inside : ContactState::Gone;
    contact.state = reported;
    contact.waitA = false;
    contact.waitB = true;
    const Ref<Collider> a = contact.a;
    const Ref<Collider> b = contact.b;
    Deliver(a, b, enter);
    if (contact.state == reported && contact.waitB) {
        contact.waitB = false;
        Deliver(b, a, enter);
    }
}

void PhysicsSystem::Deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
    if (!self || !other) return;
    const Ref<SceneObject> object = &self->GetSceneObject();
    for (size_t i = 0; object && object->ActiveInHierarchy() && i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (!c->_enableCalled || c->_destroyed) continue;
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
