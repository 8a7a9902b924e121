#pragma once
// A loaded scene: a named list of root objects. The world also keeps one
// persistent scene for objects that survive scene loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/OwnedList.h"

namespace engine {

class SceneObject;

class Scene {
public:
    const std::string& Name() const { return _name; }
    bool IsPersistent() const { return _persistent; }
    size_t RootCount() const { return _roots.size(); }
    SceneObject* Root(size_t index) const { return _roots[index].get(); }
    // "Root/Child": the first segment names a root object.
    SceneObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class SceneObject;
    Scene(std::string name, bool persistent) : _name(std::move(name)), _persistent(persistent) {}

    std::string _name;
    bool _persistent;
    OwnedList<SceneObject> _roots;
};

}  // namespace engine
