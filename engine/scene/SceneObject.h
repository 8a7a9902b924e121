#pragma once
// A scene object: name, active flag, parent and children, transform and
// components. Objects own their children and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/OwnedList.h"

namespace engine {

// World.h includes this header, so World can only be named here.
class Scene;
class World;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    World& GetWorld() const { return *_world; }
    Scene* GetScene() const;
    // "Root/Child/Grandchild"
    std::string Path() const;

    // --- activation ---
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // --- hierarchy ---
    SceneObject* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    // The index is not checked; it must be below ChildCount().
    SceneObject* Child(size_t index) const { return _children[index].get(); }
    // A descendant by relative path "a/b"; nullptr if there is none.
    SceneObject* Find(std::string_view path) const;
    // Moves this object under `parent` (nullptr: a root of the parent's scene
    // stays in its scene). Keeps the world placement when asked to.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const SceneObject* ancestor) const;

    // --- transform ---
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { _localRotation = q; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }
    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    Quaternion Rotation() const;
    void SetRotation(Quaternion worldRotation);
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    // Only the rotation is applied to the axis, so position and scale play no part.
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, which leaves the unique_ptr empty.
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        ForEachComponent<T>([&out](T* t) { out.push_back(t); });
    }
    // Calls `visit(T*)` for each of this object's components of type T, in order.
    template <class T, class F>
    void ForEachComponent(F&& visit) const {
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) visit(t);
        }
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(size_t index) const { return _components[index].get(); }

    // Makes room for this many children and components in all (for objects
    // made from files, whose counts are known).
    void Reserve(size_t children, size_t components) {
        _children.reserve(children);
        _components.reserve(components);
    }

private:
    friend class World;
    friend class Scene;
    SceneObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);
    // Releases this object from its parent's or scene's list; nullptr when detached.
    std::unique_ptr<SceneObject> TakeFromOwner();

    World* _world;
    std::string _name;
    Scene* _scene = nullptr;  // set on roots only
    SceneObject* _parent = nullptr;
    OwnedList<SceneObject> _children;
    RecycledVector<std::unique_ptr<Component>> _components;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    // The object's own setting. With _activeSelf true under an inactive parent, _activeInHierarchy
    // is still false.
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // detached objects are inactive
};

// Defined here because the body needs the complete SceneObject. The component must already have an
// owner.
template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

}  // namespace engine
