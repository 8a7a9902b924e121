#pragma once
// Base of a lazily created process-wide object: T::Instance() makes it on
// first use and hands it to GlobalObjectManager, which owns it.
#include <memory>

#include "infrastructure/events/GlobalObjectManager.h"
#include "infrastructure/events/IGlobalObject.h"

namespace shopfloor {

template <class T>
class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        if (_instance == nullptr) {
            _instance = new T();
            static_cast<GlobalObject<T>*>(_instance)->Init();
            GlobalObjectManager::Adopt(std::unique_ptr<IGlobalObject>(_instance));
        }
        return *_instance;
    }

    void Active() override {}
    // Forgets the instance; the next Instance() makes a new one.
    void Release() override { _instance = nullptr; }

protected:
    // Called once, right after creation.
    virtual void Init() {}

private:
    static inline T* _instance = nullptr;
};

}  // namespace shopfloor
