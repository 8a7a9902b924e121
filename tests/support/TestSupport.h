#pragma once
// Shared test helpers. Every test runs in a fresh engine runtime of its own
// (the save store, the random source, the screen, the platform flags, ...
// start as a new run's), made before its fixture and gone after it. Every test
// fails when the engine log receives an error line, unless the test says it
// expects errors.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace testsupport {

// Call in a test that provokes logged errors on purpose.
void ExpectLoggedErrors();

// Runs `body` with no engine runtime at all; the test's runtime (fresh again)
// comes back afterwards. Anything made in the test's runtime must be gone first.
void WithoutRuntime(const std::function<void()>& body);

// A fresh empty directory under the system temp folder, removed at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// The object at `path` in any scene of the world (objects kept across loads
// live in the persistent scene); throws when there is none.
inline engine::SceneObject& FindObject(const engine::World& world, const std::string& path) {
    for (size_t i = 0; i < world.SceneCount(); ++i) {
        if (engine::SceneObject* object = world.SceneAt(i)->Find(path)) return *object;
    }
    throw std::runtime_error("no object " + path);
}

// The component of type T on the object at `path`; throws when there is none.
template <class T>
T& FindComponent(const engine::World& world, const std::string& path) {
    T* component = FindObject(world, path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component on " + path);
    return *component;
}

}  // namespace testsupport
