#pragma once
// Switches an upgrade popup between its short layout (nothing bought yet)
// and its long one (the variable is above level 0).
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

class UpgradePopupTabsActivator : public engine::Component {
public:
    bool IsLongActive() const { return _isLongActive; }

    static void Describe(engine::Fields<UpgradePopupTabsActivator>& f) {
        using A = UpgradePopupTabsActivator;
        f.Field("_saveableVariable", &A::_saveableVariable).Required();
        f.Field("_shortTab", &A::_shortTab).Required();
        f.Field("_longTab", &A::_longTab).Required();
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh(int level);

    engine::Ref<SaveableVariable> _saveableVariable;
    engine::Ref<engine::SceneObject> _shortTab;
    engine::Ref<engine::SceneObject> _longTab;
    bool _isLongActive = false;
};

}  // namespace shopfloor
