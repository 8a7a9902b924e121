#pragma once
// Dresses a client in one of its skins, drawn at random when it is created.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class ClientSkinner : public engine::Component {
public:
    int CurrentSkinId() const { return _currentSkinId; }

    static void Describe(engine::Fields<ClientSkinner>& f) { f.Field("_skins", &ClientSkinner::_skins).Required(); }

protected:
    void Awake() override;

private:
    engine::RecycledVector<engine::Ref<engine::SceneObject>> _skins;
    int _currentSkinId = 0;
};

}  // namespace shopfloor
