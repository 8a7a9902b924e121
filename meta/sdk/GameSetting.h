#pragma once
// Which app store (channel) the build is for. The channel decides the ad
// intervals and which ads a build may show; it is scene data of the first
// scene, and --ads noad picks the no-advertising channel for a run.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "infrastructure/events/SingletonComponent.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

enum class ChannelType {
    XiaoMi = 0,
    Oppo = 1,
    Vivo = 2,
    TikTaok = 3,
    _233 = 4,
    Ios = 5,
    Huawei = 6,
    HuaweiTest = 7,
    NoAd = 8,
};

}  // namespace shopfloor

template <>
struct engine::EnumNames<shopfloor::ChannelType> {
    static constexpr std::pair<shopfloor::ChannelType, const char*> Table[] = {
        {shopfloor::ChannelType::XiaoMi, "XiaoMi"}, {shopfloor::ChannelType::Oppo, "Oppo"},
        {shopfloor::ChannelType::Vivo, "Vivo"},     {shopfloor::ChannelType::TikTaok, "TikTaok"},
        {shopfloor::ChannelType::_233, "_233"},     {shopfloor::ChannelType::Ios, "Ios"},
        {shopfloor::ChannelType::Huawei, "Huawei"}, {shopfloor::ChannelType::HuaweiTest, "HuaweiTest"},
        {shopfloor::ChannelType::NoAd, "NoAd"}};
};

namespace shopfloor {

class GameSetting : public SingletonComponent<GameSetting> {
public:
    ChannelType appChannelType = ChannelType::XiaoMi;

    // The channel of this run: the command line's choice, or the scene's.
    ChannelType Channel() const { return ChannelOverride->value_or(appChannelType); }

    bool IsXiaoMi() const { return Channel() == ChannelType::XiaoMi; }
    bool IsOppo() const { return Channel() == ChannelType::Oppo; }
    bool IsVivo() const { return Channel() == ChannelType::Vivo; }
    bool IsTiTaok() const { return Channel() == ChannelType::TikTaok; }
    bool Is_233() const { return Channel() == ChannelType::_233; }
    bool IsIos() const { return Channel() == ChannelType::Ios; }
    bool IsHuawei() const { return Channel() == ChannelType::Huawei; }
    bool IsHuaweiTest() const { return Channel() == ChannelType::HuaweiTest; }
    bool IsNoAd() const { return Channel() == ChannelType::NoAd; }

    // Set by the session from the command line (--ads noad); empty: the scene decides.
    struct Run {
        std::optional<ChannelType> channelOverride;
    };
    static constexpr RunField<Run, &Run::channelOverride> ChannelOverride{};

    static void Describe(engine::Fields<GameSetting>& f) { f.Field("appChannelType", &GameSetting::appChannelType); }
};

// A scene sets the channel once: "" when it holds at most one GameSetting,
// else one line naming two objects that carry one (the scene is refused).
std::string FindSecondGameSetting(const std::vector<std::unique_ptr<engine::SceneObject>>& roots);

}  // namespace shopfloor
