#pragma once
// Something with a level that can be raised one step at a time up to a maximum.
#include "engine/core/Event.h"

namespace shopfloor {

class IUpgreadable {
public:
    virtual ~IUpgreadable() = default;
    virtual int MaxLevel() const = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
    // Raised with the new level whenever the level changes, whoever changes it
    // (another seller of the same level, a reload); none when it never changes
    // behind the caller's back.
    virtual engine::Event<int>* LevelChangedEvent() { return nullptr; }
};

}  // namespace shopfloor
