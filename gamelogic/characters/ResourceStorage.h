#pragma once
// A resource store with standing points for assistants.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class ResourceStorage : public engine::Component {
public:
    // A uniform random one of the points.
    engine::SceneObject* AssistantPoint() const {
        if (_assistantPoints.empty()) return nullptr;
        return _assistantPoints[static_cast<size_t>(engine::Random::Index(static_cast<int>(_assistantPoints.size())))]
            .Get();
    }

    static void Describe(engine::Fields<ResourceStorage>& f) {
        f.Field("_assistantPoints", &ResourceStorage::_assistantPoints).Required();
    }

private:
    std::vector<engine::Ref<engine::SceneObject>> _assistantPoints;
};

}  // namespace shopfloor
