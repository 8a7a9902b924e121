#pragma once

namespace shopfloor {

// A process-wide object tracked by GlobalObjectManager.
class IGlobalObject {
public:
    virtual ~IGlobalObject() = default;
    virtual void Active() = 0;
    virtual void Release() = 0;
};

}  // namespace shopfloor
