#pragma once
namespace engine {
class SceneObject;
}

namespace shopfloor {

// What an object pool needs of the objects it keeps.
class IPoolingObject {
public:
    virtual ~IPoolingObject() = default;
    virtual bool ActiveInHierarchy() const = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void SetParent(engine::SceneObject* parent) = 0;
};

}  // namespace shopfloor
