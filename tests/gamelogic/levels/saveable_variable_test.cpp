/*
 * Checks how an integer kept in the save data is loaded, clamped, stored again and announced. The
 * fixture registers a save service in the global container, and Make builds a variable with its
 * fields filled in. Initialize takes the stored value or the default, SetValue takes a new one,
 * and both leave a clamped value in the save.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "infrastructure/saveload/SaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {
namespace {

class SaveableVariableTest : public ::testing::Test {
protected:
    // The container is shared by the whole process, so the destructor empties it again; otherwise
    // the next test would find this test's service.
    SaveableVariableTest() { AllServices::Container().RegisterSingle<ISaveLoadService>(saveLoad); }
    ~SaveableVariableTest() override { AllServices::Container().Reset(); }

    // A variable under a parent object; its fields as the scene would set them.
    SaveableVariable* Make(const char* parent, const char* valueName, bool parentKey, int defaultValue = 0) {
        engine::SceneObject* holder = world.CreateObject(parent);
        engine::SceneObject* object = world.CreateObject("Level", holder);
        engine::Json fields = {{"_valueName", valueName},
                               {"_concatParentObjectNameToSaveKey", parentKey},
                               {"_defaultValue", defaultValue}};
        auto* variable = object->AddComponent<SaveableVariable>();
        // The three fields are plain values with no references to other objects, so there is
        // nothing to bind later.
        struct NoRefs : engine::ReadContext {
            void DeferBinding(std::string, void*, Binder) override {}
        } context;
        static const engine::Fields<SaveableVariable> described = [] {
            engine::Fields<SaveableVariable> f;
            SaveableVariable::Describe(f);
            return f;
        }();
        // Find is dereferenced unchecked, so each key above must match a name in Describe.
        for (auto& [key, value] : fields.items()) described.Find(key)->read(*variable, value, context);
        return variable;
    }

    std::shared_ptr<SaveLoadService> saveLoad = std::make_shared<SaveLoadService>();
    engine::World world;
};

TEST_F(SaveableVariableTest, LoadsTheDefaultOnAFreshInstallWritesItBackAndAnnouncesIt) {
    auto* variable = Make("Wash", "Capacity", true, 2);
    std::vector<int> seen;
    variable->ValueChangedEvent.Add([&](int v) { seen.push_back(v); });
    world.Step(1.0f / 60);  // first frame: Initialize
    EXPECT_EQ(variable->SaveKey(), "Wash_Capacity");
    EXPECT_EQ(variable->Value(), 2);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(saveLoad->LoadInt("Wash_Capacity", -1), 2);
    EXPECT_EQ(seen, std::vector<int>{2});
    variable->Initialize();
    EXPECT_EQ(seen.size(), 1u) << "a second Initialize neither reloads nor announces";
}

TEST_F(SaveableVariableTest, EveryAssignmentIsClampedSavedAndAnnounced) {
    auto* variable = Make("Wash", "Speed", false);
    variable->Initialize();
    std::vector<int> seen;
    variable->ValueChangedEvent.Add([&](int v) { seen.push_back(v); });
    variable->SetValue(15);
    variable->SetValue(-3);
    variable->SetValue(0);
    // 15 is cut to 10 and -3 raised to 0. The last 0 changes nothing but is announced all the
    // same.
    EXPECT_EQ(seen, (std::vector<int>{10, 0, 0}));
    EXPECT_EQ(saveLoad->LoadInt("Speed", -1), 0);
}

TEST_F(SaveableVariableTest, ParentNamesKeepLevelsApartOnlyWhenAsked) {
    saveLoad->SaveInt("Wash_Capacity", 3);
    saveLoad->SaveInt("Capacity", 12);
    auto* withParentA = Make("Wash", "Capacity", true);
    auto* withParentB = Make("Groom", "Capacity", true);
    auto* plain = Make("Massage", "Capacity", false);
    world.Step(1.0f / 60);
    EXPECT_EQ(withParentA->Value(), 3);
    // Nothing is stored under Groom's key, so the default of 0 applies and Wash's 3 does not leak
    // over.
    EXPECT_EQ(withParentB->Value(), 0);
    EXPECT_EQ(plain->Value(), 10) << "a stored level above the maximum is clamped";
    EXPECT_EQ(saveLoad->LoadInt("Capacity", -1), 10) << "and written back clamped";
}

}  // namespace
}  // namespace shopfloor
