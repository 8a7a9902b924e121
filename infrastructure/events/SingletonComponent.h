#pragma once
// Base of scene components that exist once a run and are found on demand. A second
// instance destroys itself (the component, not its object) when created.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace shopfloor {

template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
        if (!runtime) return nullptr;
        engine::Ref<T>& instance = runtime->Get<Held>().instance;
        if (instance) return instance.Get();
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        if (T* found = world->FindObjectOfType<T>()) {
            instance = found;
            return found;
        }
        const std::string name = engine::ShortTypeName(typeid(T));
        engine::Log::Error(name + "is nothing");
        T* created = world->CreateObject(name)->template AddComponent<T>();
        instance = created;
        return created;
    }

protected:
    void Awake() override { CheckInstance(); }

    bool CheckInstance() {
        if (static_cast<engine::Component*>(Instance()) == this) return true;
        GetWorld().Destroy(this);
        return false;
    }

private:
    // The run's instance, kept in the current runtime.
    struct Held {
        engine::Ref<T> instance;
    };
};

}  // namespace shopfloor
