#pragma once
// How many goals the main scene's table holds (its "Goals" object's
// GoalBoard), for saves that mark every goal done so that no reward comes in
// but what the save holds.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace testsupport {

inline int SceneGoalCount(const std::filesystem::path& assets) {
    const std::filesystem::path scene = assets / "scenes" / "MainGameScene.json";
    std::ifstream in(scene);
    const nlohmann::json json = nlohmann::json::parse(in);
    for (const auto& object : json.at("objects")) {
        if (object.value("name", "") != "Goals") continue;
        for (const auto& component : object.at("components")) {
            if (component.value("type", "") == "GoalBoard") return static_cast<int>(component.at("_goals").size());
        }
    }
    throw std::runtime_error(scene.string() + " has no \"Goals\" object with a GoalBoard");
}

}  // namespace testsupport
