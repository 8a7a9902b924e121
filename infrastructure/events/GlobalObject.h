#pragma once
// Base of a lazily created object of the run: T::Instance() makes it on
// first use and hands it to GlobalObjectManager, which owns it. The pointer
// to it is kept in the current runtime, so a new run makes its own.
#include <memory>

#include "engine/core/Runtime.h"
#include "infrastructure/events/GlobalObjectManager.h"
#include "infrastructure/events/IGlobalObject.h"

namespace shopfloor {

template <class T>
class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        T*& instance = engine::Runtime::Current("GlobalObject::Instance").Get<Held>().instance;
        if (instance == nullptr) {
            instance = new T();
            static_cast<GlobalObject<T>*>(instance)->Init();
            GlobalObjectManager::Adopt(std::unique_ptr<IGlobalObject>(instance));
        }
        return *instance;
    }

    void Active() override {}
    // Forgets the instance; the next Instance() makes a new one.
    void Release() override {
        engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
        if (!runtime) return;
        T*& instance = runtime->Get<Held>().instance;
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }

protected:
    // Called once, right after creation.
    virtual void Init() {}

private:
    struct Held {
        T* instance = nullptr;
    };
};

}  // namespace shopfloor
