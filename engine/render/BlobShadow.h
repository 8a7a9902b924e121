#pragma once
// A soft round shadow on the floor under its object, drawn by the low
// graphics preset instead of the shadow map (see engine/render/Graphics.h).
// `size` is the blob's width (x) and depth (z) in metres on the floor,
// turned with the object about the vertical and scaled with it, moved by
// `offset` (local x and z). It lies at floor height (y = 0) whatever the
// object's height, and fades as the object rises: gone `fadeHeight` metres
// up, so items carried or flying cast none.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/Component.h"

namespace engine {

class BlobShadow : public Component {
public:
    Vector2 size{1, 1};
    Vector2 offset;
    float opacity = 0.6f;
    float fadeHeight = 1.2f;

    static void Describe(Fields<BlobShadow>& f) {
        f.Field("size", &BlobShadow::size).Field("offset", &BlobShadow::offset);
        f.Field("opacity", &BlobShadow::opacity).Field("fadeHeight", &BlobShadow::fadeHeight);
    }

protected:
    void OnEnable() override { EnabledList<BlobShadow>::Add(this, _enabledSlot); }
    void OnDisable() override { EnabledList<BlobShadow>::Remove(this, _enabledSlot); }
    void OnDestroy() override { EnabledList<BlobShadow>::Remove(this, _enabledSlot); }

private:
    friend class EnabledList<BlobShadow>;
    std::size_t _enabledSlot = EnabledList<BlobShadow>::npos;
};

}  // namespace engine
