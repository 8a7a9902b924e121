/*
 * Checks animator parameters and blend shape weights through the engine's public interface. The
 * animator tests write a small scene file into a temporary folder, register the engine's
 * components and hand both to an asset database; one then loads the scene and reads and changes
 * the parameters, the other expects validation to refuse the file. The renderer test needs no
 * files and adds its component straight to an object in a world.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/EngineComponents.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/World.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Animator;

TEST(Animator, ParametersByHashedIdWithDefaultsFromTheSceneFile) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/Door.json") << R"({"objects": [{"name": "Door", "components": [{"type": "Animator",
        "parameters": {"floats": {"Speed": 0.5}, "integers": {"RoomId": 2}, "bools": {"IsOpen": true}, "triggers": ["Jump"]}}]}]})";
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    engine::AssetDatabase assets(dir.Path(), registry);
    engine::World world;
    engine::SceneManager scenes(world, assets);
    Animator* animator = scenes.LoadScene("Door").Find("Door")->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);

    const int speed = Animator::StringToHash("Speed");
    // Joining the name at run time gives a string stored elsewhere than the literal, so equal ids
    // must come from the characters and not from an address.
    EXPECT_EQ(speed, Animator::StringToHash(std::string("Sp") + "eed")) << "the hash depends on the name only";
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 0.5f);
    EXPECT_EQ(animator->GetInteger("RoomId"), 2);
    EXPECT_TRUE(animator->GetBool("IsOpen"));
    EXPECT_EQ(animator->ParameterName(speed), "Speed");
    EXPECT_FALSE(animator->GetBool("Unknown")) << "an undeclared parameter reads as false";

    // Writes by id are read back by name and the other way round, which shows that both forms
    // reach the same parameter.
    animator->SetFloat(speed, 0.125f);
    animator->SetBool(Animator::StringToHash("IsOpen"), false);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.125f);
    EXPECT_FALSE(animator->GetBool("IsOpen"));

    // A trigger stays set until consumed, and every fire is counted.
    const int jump = Animator::StringToHash("Jump");
    animator->SetTrigger(jump);
    animator->SetTrigger(jump);
    EXPECT_TRUE(animator->IsTriggerSet(jump));
    EXPECT_EQ(animator->TriggerCount(jump), 2);
    // One consume clears the flag however often it was fired: after two fires the first call
    // returns true and the second false, while the count stays at 2.
    EXPECT_TRUE(animator->ConsumeTrigger(jump));
    EXPECT_FALSE(animator->ConsumeTrigger(jump));
    EXPECT_EQ(animator->TriggerCount("Jump"), 2);
}

TEST(Animator, BadParameterDataIsRefusedWithTheFieldNamed) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/Bad.json")
        << R"({"objects": [{"name": "Body", "components": [{"type": "Animator", "parameters": {"bools": {"IsOpen": 3}}}]}]})";
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    engine::AssetDatabase assets(dir.Path(), registry);
    try {
        assets.ValidateScene("Bad");
        FAIL() << "accepted";
    } catch (const engine::AssetError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Body"), std::string::npos) << message;
        EXPECT_NE(message.find("parameters"), std::string::npos) << message;
        EXPECT_NE(message.find("IsOpen"), std::string::npos) << message;
    }
}

TEST(SkinnedMeshRenderer, BlendShapeWeightsByIndex) {
    engine::World world;
    auto* body = world.CreateObject("Body")->AddComponent<engine::SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(0), 0);
    body->SetBlendShapeWeight(0, 100);
    // A negative index must be ignored: weight 0 keeps its 100, and index 3, which was not set,
    // reads as 0.
    body->SetBlendShapeWeight(-1, 5);
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(0), 100);
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(3), 0);
}

}  // namespace
