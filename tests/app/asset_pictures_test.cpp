// Every picture a scene or a template names has its SVG in assets/icons: a
// missing one draws as a plain rectangle and warns in every window run.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace shopfloor::testing {
namespace {

namespace fs = std::filesystem;

// Fields that hold picture names: UiImage's "sprite" and the offer panel's list.
bool NamesPictures(const std::string& field) { return field == "sprite" || field == "SPList"; }

void CollectPictures(const nlohmann::json& node, std::set<std::string>& names) {
    if (node.is_array()) {
        for (const auto& entry : node) CollectPictures(entry, names);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [field, value] : node.items()) {
        if (NamesPictures(field)) {
            if (value.is_string() && !value.get<std::string>().empty()) names.insert(value.get<std::string>());
            if (value.is_array()) {
                for (const auto& name : value) {
                    if (name.is_string()) names.insert(name.get<std::string>());
                }
            }
            continue;
        }
        CollectPictures(value, names);
    }
}

TEST(AssetPictures, EveryPictureAFileNamesIsInTheIconsFolder) {
    const fs::path assets = SHOPFLOOR_DEFAULT_ASSETS;
    std::set<std::string> names;
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            CollectPictures(nlohmann::json::parse(in), names);
            ++files;
        }
    }
    ASSERT_GT(files, 10);
    ASSERT_TRUE(names.count("button")) << "the walk found none of the pictures it should";
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::is_regular_file(assets / "icons" / (name + ".svg"))) << "no picture \"" << name << "\"";
    }
}

}  // namespace
}  // namespace shopfloor::testing
