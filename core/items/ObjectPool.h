/*
 * Keeps the copies in one vector and tells free from used by their active state alone, so a user
 * gives a copy back by deactivating it. The constructor needs a current world: it creates the
 * container there, records the pool as the runtime's shared instance and fills the vector through
 * Instantiate. The destructor undoes the first two steps, and the copies go with the vector.
 */
#pragma once
// A pool of copies of one template object, parked inactive under a container
// object. Get hands out the first inactive one of the first `amountToPool`
// and makes a new copy when they are all in use.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/items/IPoolingObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

template <class T>
class ObjectPool {
    static_assert(std::is_base_of_v<IPoolingObject, T>, "pooled objects implement IPoolingObject");
    static_assert(std::is_copy_constructible_v<T>, "pooled objects are copies of the template");

    // Kept in the Runtime rather than in a static variable, so pools in different runtimes do not
    // replace each other's entry.
    struct Shared {
        ObjectPool* instance = nullptr;
    };

public:
    // The run's most recently constructed pool of this type.
    static constexpr RunField<Shared, &Shared::instance> SharedInstance{};

    // Each copy has its own heap allocation, so references handed out by Get stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<T>> pooledObjects;
    T objectToPool;
    int amountToPool;

    ObjectPool(T pooledObject, int amount) : objectToPool(std::move(pooledObject)), amountToPool(amount) {
        engine::World* world = engine::World::Current();
        if (!world) throw std::logic_error("ObjectPool: no world to hold the pool's container");
        _runtime = &world->GetRuntime();
        _runtime->Get<Shared>().instance = this;
        _container = world->CreateObject("Pooled" + engine::ShortTypeName(typeid(T)) + "Container");
        for (int i = 0; i < amount; ++i) pooledObjects.push_back(Instantiate());
    }
    ~ObjectPool() {
        // The pool may outlive its runtime. If pool B was constructed after pool A, destroying A
        // must leave B's entry in place, hence the comparison with this.
        if (engine::Runtime::Alive(_runtime) && _runtime->Get<Shared>().instance == this) {
            _runtime->Get<Shared>().instance = nullptr;
        }
        if (engine::SceneObject* container = _container.Get()) container->GetWorld().Destroy(container);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    engine::SceneObject* Container() const { return _container.Get(); }

    T& Get() {
        // The size test keeps the index valid if the public amountToPool is raised later.
        for (int i = 0; i < amountToPool && i < static_cast<int>(pooledObjects.size()); ++i) {
            T& candidate = *pooledObjects[static_cast<size_t>(i)];
            if (!candidate.ActiveInHierarchy()) {
                candidate.SetActive(true);
                return candidate;
            }
        }
        pooledObjects.push_back(Instantiate());
        T& created = *pooledObjects.back();
        created.SetActive(true);
        return created;
    }

private:
    std::unique_ptr<T> Instantiate() {
        auto object = std::make_unique<T>(objectToPool);
        object->SetActive(false);
        object->SetParent(_container.Get());
        return object;
    }

    engine::Ref<engine::SceneObject> _container;
    engine::Runtime* _runtime = nullptr;
};

}  // namespace shopfloor
