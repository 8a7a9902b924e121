#pragma once
// A billboard: faces the way the main camera faces, on its first frame and,
// with `_updateRotation`, after every frame.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class ToCameraRotator : public engine::Component {
public:
    bool _updateRotation = true;

    static void Describe(engine::Fields<ToCameraRotator>& f) {
        f.Field("_updateRotation", &ToCameraRotator::_updateRotation);
    }

protected:
    void Start() override { Face(); }
    void LateUpdate() override {
        if (_updateRotation) Face();
    }

private:
    void Face();
};

}  // namespace shopfloor
