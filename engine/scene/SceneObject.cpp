/*
 * Keeps scene objects as a tree in which a parent's child list or a scene's root list owns each
 * attached object. Only a root stores its scene, and only local position, rotation and scale are
 * stored; world values are worked out by walking up the parents on each call. SetParent moves the
 * owning pointer between lists, and changes to activity or parent end in the world's
 * RefreshActive.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : _world(&world), _name(std::move(name)) {
    ++_world->_objectCount;
}

SceneObject::~SceneObject() {
    // Children and components go first, while this object still exists for them.
    _children.clear();
    _components.clear();
    --_world->_objectCount;
}

Scene* SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return o->_scene;
}

std::string SceneObject::Path() const {
    if (!_parent) return _name;
    return _parent->Path() + "/" + _name;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _world->RefreshActive(this);
}

// Empty and "." segments are skipped, so "Arm/./Hand" reads as "Arm/Hand" and an empty path gives
// this object. The first live child with a matching name is followed without going back: a later
// child of the same name isn't tried if the rest of the path fails.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (!child->IsDestroying() && child->_name == segment) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = _parent; o; o = o->_parent) {
        if (o == ancestor) return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    // Hanging an object under its own descendant would close a loop, and the walks up the parents
    // would not end.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // Position, rotation and scene are read through the old parent, so they must be taken before
    // the links change.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    Scene* scene = GetScene();

    std::unique_ptr<SceneObject> self = TakeFromOwner();
    if (!self) return;  // a detached root is owned by whoever built it: use World::AttachRoot

    _parent = parent;
    _scene = nullptr;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else if (scene) {
        _scene = scene;
        scene->_roots.push_back(std::move(self));
    }
    // Scale isn't corrected: the local scale stays, so the world size can change with the new
    // parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    _world->RefreshActive(this);
}

std::unique_ptr<SceneObject> SceneObject::TakeFromOwner() {
    auto& list = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
    if (&list == &_children) return nullptr;  // detached: owned by whoever built it
    // Searched from both ends at once: a scene or a parent is torn down from
    // its last object, a pile of children is often cleared from its first.
    size_t found = list.size();
    // With five items the order is 4, 0, 3, 1, 2.
    for (size_t low = 0, high = list.size(); low < high; ++low) {
        if (list[--high].get() == this) {
            found = high;
            break;
        }
        if (list[low].get() == this) {
            found = low;
            break;
        }
    }
    if (found == list.size()) return nullptr;
    return list.Take(found);
}

Vector3 SceneObject::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void SceneObject::SetPosition(Vector3 worldPosition) {
    _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void SceneObject::SetRotation(Quaternion worldRotation) {
    _localRotation = _parent ? _parent->Rotation().Inverse() * worldRotation : worldRotation;
}

Vector3 SceneObject::LossyScale() const {
    return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position x = 5, local x = 1
    // becomes 7. InverseTransformPoint undoes it backwards: 7 - 5 = 2, 2 / 2 = 1.
    const Vector3 inParent = _localRotation * Vector3::Scale(_localScale, local) + _localPosition;
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = _localRotation.Inverse() * (inParent - _localPosition);
    // An axis scaled to 0 has no inverse; it gives 0 instead of infinity or NaN.
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    _world->OnComponentAttached(raw);
}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->IsDestroying() || root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // The first live root of that name decides, even if the rest isn't found below it. "Root/"
        // gives the root itself.
        return root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

}  // namespace engine
