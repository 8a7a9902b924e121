#pragma once
// Something with a level that can be raised one step at a time up to a maximum.
namespace shopfloor {

class IUpgreadable {
public:
    virtual ~IUpgreadable() = default;
    virtual int MaxLevel() const = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
};

}  // namespace shopfloor
