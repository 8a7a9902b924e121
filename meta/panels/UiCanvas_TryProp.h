#pragma once
// The offer of one boost: its picture (SPList[Id − 1]) and a button that
// plays a rewarded video and, once it is watched, starts that boost
// (OnClickTryProp). Closing it plays a hidden video worth 50 coins if it is
// watched; the revealed prop button stays on the HUD with its video badge.
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiImage.h"
#include "meta/panels/MetaPanel.h"

namespace shopfloor {

class UiCanvas_TryProp : public MetaPanel {
public:
    static constexpr int HiddenVideoCoins = 50;

    engine::Ref<engine::UiButton> BtnTryProp;
    // Pictures by prop Id − 1; the colours they are drawn in, in the same order.
    std::vector<std::string> SPList;
    std::vector<engine::Color> ColorList;
    engine::Ref<engine::UiImage> Img;
    int Index = 0;

    UiCanvas_TryProp() : MetaPanel(ClientEventType::OpenTryPropPanel) {}

    void OnClickTryProp();
    void Close() override;

    static void Describe(engine::Fields<UiCanvas_TryProp>& f) {
        f.Field("BtnClose", &UiCanvas_TryProp::BtnClose).Required();
        f.Field("BtnTryProp", &UiCanvas_TryProp::BtnTryProp).Required();
        f.Field("SPList", &UiCanvas_TryProp::SPList).Required();
        f.Field("ColorList", &UiCanvas_TryProp::ColorList);
        f.Field("Img", &UiCanvas_TryProp::Img).Required();
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Open(const std::vector<std::any>& param) override;
};

}  // namespace shopfloor
