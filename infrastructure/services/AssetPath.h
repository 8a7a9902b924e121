#pragma once

namespace shopfloor {

// Template paths under the assets' templates folder.
struct AssetPath {
    static constexpr const char* PlayerHeroPath = "PlayerHero/PlayerHero";
    static constexpr const char* HudPath = "UI/Hud";
    static constexpr const char* ResourceItemPath = "Items/ResourceItem";
    static constexpr const char* MoneyItemPath = "Items/MoneyItem";
};

}  // namespace shopfloor
