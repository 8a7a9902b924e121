/*
 * Steps clients through a small simulated shop and checks how they walk, queue, leave, change
 * their look and speed, wear skins and jump onto a station. The usual order is to load a scene
 * text, spawn a client and call Initialize with its queue managers and exit point, since the walks
 * to the cash desk, the service and the exit depend on them. Walks run as routines over simulated
 * time, so a test advances the world by frames, seconds or until a condition holds and then reads
 * the state. That state is sampled between frames, which is why time limits carry a tolerance of
 * about a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/nav/NavMeshAgent.h"
#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/clients/ClientSkinner.h"
#include "gamelogic/clients/DesirableBubble.h"
#include "gamelogic/clients/ClientQueuesManager.h"
#include "gamelogic/clients/ClientsQueue.h"
#include "tests/gamelogic/TemplateShopFixture.h"

namespace shopfloor::testing {
namespace {

using engine::Vector3;

// The order is part of the tests: ShownIcons reports positions in this list, so 0 is the pay icon,
// 1 to 4 are the services, 5 and 6 the happy faces and 7 and 8 the sad ones. Viewing MASSAGE is
// expected to light number 3.
const char* const kIcons[] = {"Pay", "Wash", "Grooming", "Massage", "Training", "Happy1", "Happy2", "Sad1", "Sad2"};

// One washing station at (0, 0, 6) whose queue runs towards the shop door,
// and a manager per service kind that all lead to it (enough for the walks).
std::string WashShop(bool queueCreated = true) {
    std::string managers;
    // Each manager text starts with its own comma because it is appended after the station's
    // entry. All five list the same queue, so a client of any kind ends up at WashA.
    for (const char* kind : {"PAY", "WASH", "GROOMING", "MASSAGE", "TRAINING"}) {
        managers += std::string(R"(, {"name": "Queues)") + kind + R"(", "position": [0, 0, -2], "components": [
            {"type": "ClientQueuesManager", "_serviceType": ")" +
                    kind + R"(",
             "_customerServiceLocations": ["WashA/Queue"], "_clientPoint": "Queues)" +
                    kind + R"("}]})";
    }
    // queueCreated becomes the active flag of the station's Queue child. With false the managers
    // still name the queue, but it can take nobody.
    return std::string(R"({"template": "Stations/WashingStation", "name": "WashA", "position": [0, 0, 6],
                          "overrides": {"Queue": {"active": )") +
           (queueCreated ? "true" : "false") + "}}}" + managers;
}

class ClientsTest : public TemplateShopTest {
protected:
    // The kind must be one of the five that WashShop builds, because it completes the object name:
    // "TRAINING" looks up "QueuesTRAINING". With "PAY" the client gets the same manager twice. The
    // exit point equals the spawn point, so a client sent off at once is already there, while one
    // coming from a queue has to walk back.
    Client& Arrive(const std::string& name, const char* kind = "WASH") {
        Client& client = Spawn(name, {0, 0, -12});
        Frame();
        client.Initialize(&Get<ClientQueuesManager>("QueuesPAY"),
                          &Get<ClientQueuesManager>(std::string("Queues") + kind), {0, 0, -12});
        return client;
    }
    // The index must stay within kIcons, 0 to 8, and the result of Find is dereferenced directly,
    // so the client template has to contain every listed icon.
    engine::SceneObject& Icon(Client& client, int index) {
        return *client.GetSceneObject().Find(std::string("Bubble/") + kIcons[index]);
    }
    // Reads each icon's own active flag and not whether the bubble is open. A hidden bubble
    // therefore still reports its icon, which the test on hiding depends on.
    std::vector<int> ShownIcons(Client& client) {
        std::vector<int> shown;
        for (int i = 0; i < 9; ++i) {
            if (Icon(client, i).ActiveSelf()) shown.push_back(i);
        }
        return shown;
    }
    // Open or closed is a flag on the bubble's animator; the icons' active flags say nothing about
    // it.
    bool BubbleOpen(Client& client) {
        return client.GetSceneObject().Find("Bubble")->GetComponent<engine::Animator>()->GetBool("IsActive");
    }
};

TEST_F(ClientsTest, ServiceWalksDrawPrioritiesAboveTheExitWalksAndOneWalkRunsAtATime) {
    Load(WashShop());
    Client& client = Arrive("Client");
    std::set<int> drawn;
    // No frame runs inside the loop, so every call replaces a walk that was only just started. If
    // the draw is even, 400 draws over eight values practically never miss one.
    for (int i = 0; i < 400; ++i) {
        client.MoveToDesire(1);
        drawn.insert(client.Mover()->Priority());
    }
    EXPECT_EQ(*drawn.begin(), 13) << "_minPriority 10 + 3";
    EXPECT_EQ(*drawn.rbegin(), 20) << "_maxPriority, included";
    // 13 to 20 inclusive are eight values. With both ends checked above, a count of eight leaves
    // no gap and no value outside.
    EXPECT_EQ(drawn.size(), 8u);
    EXPECT_EQ(client.RunningRoutineCount(), 1) << "each walk stopped the one before";

    client.MoveToExit();
    // The exit priority lies just under the lowest service priority of 13. Other tests use this 12
    // as the sign that a client has begun to leave.
    EXPECT_EQ(client.Mover()->Priority(), 12);
    EXPECT_EQ(client.RunningRoutineCount(), 1);
}

TEST_F(ClientsTest, JoiningAQueueEndsTheServiceWalkFromInsideItAndTheClientWaitsFacingTheLookPoint) {
    Load(WashShop());
    Client& client = Arrive("Client");
    client.MoveToDesire(1);
    EXPECT_EQ(ShownIcons(client), std::vector<int>{1}) << "the wanted service";
    EXPECT_TRUE(BubbleOpen(client));

    auto& queue = Get<ClientsQueue>("WashA/Queue");
    // Arrival is noticed at the next check, at most 1 s (the interval given) later.
    float arrived = -1;
    const Vector3 start = client.GetSceneObject().Position();
    ASSERT_TRUE(RunUntil([&] {
        // A mover that has not set off yet can also report the end of its move, so arrival counts
        // only once the client is more than 1 unit from its start.
        const bool away = Vector3::Distance(client.GetSceneObject().Position(), start) > 1;
        // Keeps the first moment of arrival only; later frames find arrived already set and leave
        // it alone.
        if (arrived < 0 && away && client.Mover()->IsMoveEnd()) arrived = static_cast<float>(world.GetTime().time);
        return queue.ClientsCount() == 1;
    }));
    ASSERT_GE(arrived, 0);
    EXPECT_LE(static_cast<float>(world.GetTime().time) - arrived, 1 + kFrame);
    EXPECT_FALSE(BubbleOpen(client)) << "hidden by the rest of the stopped walk's step";
    EXPECT_FALSE(client.IsWait());
    EXPECT_EQ(client.RunningRoutineCount(), 1) << "only the walk to the slot";

    ASSERT_TRUE(RunUntil([&] { return client.IsWait(); }));
    EXPECT_EQ(client.RunningRoutineCount(), 0);
    const Vector3 slot = Object("WashA/Queue/Slot0").Position();
    EXPECT_LT(FlatDistance(client.GetSceneObject().Position(), slot), 0.4f);
    const Vector3 forward = client.GetSceneObject().Forward();
    const Vector3 toLook = (Object("WashA/Queue/LookPoint").Position() - slot).Normalized();
    // Both vectors have unit length, so a dot product above 0.99 means the client faces within
    // about 8 degrees of the look point.
    EXPECT_GT(Vector3::Dot(forward, toLook), 0.99f);
    // Checks of the service walk are at most 1 s apart, so in three seconds a walk that had
    // survived would have acted again and disturbed the queue or the waiting.
    Seconds(3);
    EXPECT_EQ(queue.ClientsCount(), 1) << "the old walk never came back";
    EXPECT_TRUE(client.IsWait());
}

TEST_F(ClientsTest, WithoutAFreeSlotTheClientLeavesSadAndIsAnnouncedAtItsExit) {
    Load(WashShop(false));  // the station's machine is not built: its queue is not created
    Client& client = Arrive("Client");
    std::vector<Client*> gone;
    client.DestroyEvent.Add([&](Client* c) { gone.push_back(c); });
    client.MoveToDesire(1);

    // The change to priority 12 is the first outward sign of giving up. The icons are read right
    // here, while the client is still on its way out.
    ASSERT_TRUE(RunUntil([&] { return client.Mover()->Priority() == 12; })) << "the exit walk began";
    const std::vector<int> shown = ShownIcons(client);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0] == 7 || shown[0] == 8) << "a sad icon, got " << shown[0];
    EXPECT_TRUE(BubbleOpen(client));

    // The exit walk looks every 3 s.
    float arrived = -1;
    ASSERT_TRUE(RunUntil([&] {
        // The end of a move alone is not enough, because the client may also have stopped at the
        // queue point. Being within 0.4 of the exit tells the two apart.
        if (arrived < 0 && client.Mover()->IsMoveEnd() &&
            FlatDistance(client.GetSceneObject().Position(), {0, 0, -12}) < 0.4f) {
            arrived = static_cast<float>(world.GetTime().time);
        }
        return !gone.empty();
    }));
    ASSERT_GE(arrived, 0);
    EXPECT_LE(static_cast<float>(world.GetTime().time) - arrived, 3 + kFrame);
    // Comparing the whole list checks two things at once: one announcement was made, and it
    // carried this client.
    EXPECT_EQ(gone, std::vector<Client*>{&client});
    EXPECT_FALSE(BubbleOpen(client));
    EXPECT_LT(FlatDistance(client.GetSceneObject().Position(), {0, 0, -12}), 0.4f);
    // Four seconds is longer than the 3 s between looks, so an exit walk still running would have
    // announced the client a second time.
    Seconds(4);
    EXPECT_EQ(gone.size(), 1u) << "announced once";
}

// Clients already standing at their target: the walk notices the arrival at
// its first check, 0.2 to 1 s after it began (drawn per walk), then turns for
// 0.4 to 1 s; the exit walk looks every 3 s. Each is bounded from both sides,
// and the draws differ between clients.
TEST_F(ClientsTest, WalksCheckAndTurnWithinTheirDrawnTimesAndTheExitWalkLooksEveryThreeSeconds) {
    // A fixed seed gives the same draws on each run, which the check on the spread of intervals
    // further down needs.
    engine::Random::Seed(7);
    Load(WashShop());
    constexpr int kClients = 24;
    std::vector<Client*> clients;
    for (int i = 0; i < kClients; ++i) {
        // Two rows of twelve, 3 units apart, with x from -16.5 to 16.5. Client 13, for example,
        // has i % 12 = 1 and stands at x = -13.5 in the row at z = -17.5.
        const Vector3 at{-16.5f + 3.0f * static_cast<float>(i % 12), 0, i < 12 ? -14.0f : -17.5f};
        clients.push_back(&Spawn("Client" + std::to_string(i), at));
    }
    Frames(30);  // settled on the floor
    // -1 stands for not seen yet; the loop below fills each entry once.
    std::vector<float> checked(kClients, -1), waited(kClients, -1);
    std::vector<engine::Quaternion> facing;
    const float start = static_cast<float>(world.GetTime().time);
    for (Client* client : clients) {
        const Vector3 at = client->GetSceneObject().Position();
        client->Initialize(&Get<ClientQueuesManager>("QueuesPAY"), &Get<ClientQueuesManager>("QueuesWASH"), at);
        // The target is the client's own position, so no time goes into walking. The look point
        // lies 5 units along x, which gives it something to turn towards.
        client->MoveToPos(at, at + Vector3{5, 0, 0});
        facing.push_back(client->GetSceneObject().Rotation());
    }
    // The slowest client needs about 1 s until its check and 1 s for its turn, so the 5 s limit
    // leaves ample room.
    ASSERT_TRUE(RunUntil(
        [&] {
            const float now = static_cast<float>(world.GetTime().time) - start;
            bool all = true;
            for (std::size_t i = 0; i < kClients; ++i) {
                const engine::Quaternion r = clients[i]->GetSceneObject().Rotation();
                // The rotation is compared exactly with the one recorded when the walk was
                // started, so even the smallest first step of the turn is caught.
                if (checked[i] < 0 &&
                    (r.x != facing[i].x || r.y != facing[i].y || r.z != facing[i].z || r.w != facing[i].w)) {
                    checked[i] = now - kFrame;  // the turn's first frame follows the check
                }
                if (waited[i] < 0 && clients[i]->IsWait()) waited[i] = now;
                all = all && waited[i] >= 0;
            }
            return all;
        },
        5));
    // Both start values lie outside the expected 0.2 to 1 s, so the first client replaces them.
    float minCheck = 10, maxCheck = 0;
    for (std::size_t i = 0; i < kClients; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(checked[i], 0);
        EXPECT_GE(checked[i], 0.2f - 1.5f * kFrame);
        EXPECT_LE(checked[i], 1.0f + 1.5f * kFrame);
        EXPECT_GE(waited[i] - checked[i], 0.4f - 1.5f * kFrame) << "the turn";
        EXPECT_LE(waited[i] - checked[i], 1.0f + 1.5f * kFrame) << "the turn";
        minCheck = std::min(minCheck, checked[i]);
        maxCheck = std::max(maxCheck, checked[i]);
    }
    // The draws can differ by at most 0.8 s. A shared interval would give a spread close to zero,
    // far below the 0.2 asked for.
    EXPECT_GT(maxCheck - minCheck, 0.2f) << "each walk draws its own interval";

    // The exit walk, already at its exit point, announces the client at its first look, 3 s on.
    Client& leaving = *clients[0];
    float gone = -1;
    leaving.DestroyEvent.Add([&](Client*) { gone = static_cast<float>(world.GetTime().time); });
    const float exitStart = static_cast<float>(world.GetTime().time);
    leaving.MoveToExit();
    ASSERT_TRUE(RunUntil([&] { return gone >= 0; }, 5));
    // This client's exit point is where it stands, so the whole delay is the wait for the first
    // look.
    EXPECT_NEAR(gone - exitStart, 3, 1.5f * kFrame);
}

TEST_F(ClientsTest, TheLookFollowsTheServiceFromArrivalToTheCashDesk) {
    // One row per service kind: the look right after Initialize, and the look once the client is
    // sent to the cash desk.
    struct Case {
        const char* kind;
        bool dirtyAtStart;
        float sizeAtStart;
        bool dirtyAtCash, cleanAtCash;
        float sizeAtCash;
    };
    const Case cases[] = {
        {"WASH", true, 0, false, true, 0},  // clean at the cash desk even if washing never cleared it
        {"GROOMING", false, 0, false, true, 0},  {"MASSAGE", false, 0, false, true, 0},
        {"TRAINING", false, 1, false, false, 0}, {"PAY", false, 0, false, false, 0},
    };
    Load(WashShop());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Client& client = Arrive(std::string("Client") + c.kind, c.kind);
        auto* body = client.GetSceneObject().Find("Body")->GetComponent<engine::SkinnedMeshRenderer>();
        auto* dirtyFx = client.GetSceneObject().Find("DirtyFx")->GetComponent<engine::ParticleEffect>();
        auto* cleanFx = client.GetSceneObject().Find("CleanFx")->GetComponent<engine::ParticleEffect>();
        EXPECT_EQ(client.IsDirty(), c.dirtyAtStart);
        EXPECT_EQ(dirtyFx->IsPlaying(), c.dirtyAtStart);
        EXPECT_EQ(client.Size(), c.sizeAtStart);
        // The body shows the size as a blend weight from 0 to 100, so size 1 of the training
        // client must read 100.
        EXPECT_EQ(body->GetBlendShapeWeight(0), c.sizeAtStart * 100);

        // No frame runs between this call and the checks below, so the change of look has to
        // happen inside the call and not later in the walk.
        client.MoveToCash(1);
        EXPECT_EQ(client.IsDirty(), c.dirtyAtCash);
        EXPECT_EQ(dirtyFx->IsPlaying(), c.dirtyAtCash);
        EXPECT_EQ(client.IsClean(), c.cleanAtCash);
        EXPECT_EQ(cleanFx->IsPlaying(), c.cleanAtCash);
        EXPECT_EQ(client.Size(), c.sizeAtCash);
        EXPECT_EQ(body->GetBlendShapeWeight(0), c.sizeAtCash * 100);
        EXPECT_EQ(ShownIcons(client), std::vector<int>{0}) << "heads for the cash desk showing the pay icon";
        // Replaces the walk to the cash desk, since a client runs one walk at a time. Clients of
        // earlier cases therefore do not head for the queue during later ones.
        client.MoveToExit();
    }
}

TEST_F(ClientsTest, SizeIsClampedAndShownOnTheBody) {
    Load(WashShop());
    Client& client = Arrive("Client", "TRAINING");
    auto* body = client.GetSceneObject().Find("Body")->GetComponent<engine::SkinnedMeshRenderer>();
    // One value inside the range and one beyond each end: 0.25 stays and shows weight 25, 1.5
    // becomes 1 and shows 100, -2 becomes 0.
    for (auto [given, kept] : {std::pair{0.25f, 0.25f}, {1.5f, 1.0f}, {-2.0f, 0.0f}}) {
        client.SetSize(given);
        EXPECT_EQ(client.Size(), kept) << given;
        EXPECT_EQ(body->GetBlendShapeWeight(0), kept * 100) << given;
    }
}

TEST_F(ClientsTest, RunSpeedSwitchesOnlyOnAChange) {
    Load(WashShop());
    Client& client = Arrive("Client");
    AgentMover& mover = *client.Mover();
    EXPECT_GE(client.BaseSpeed(), 2.0f);
    EXPECT_LE(client.BaseSpeed(), 2.6f);
    EXPECT_EQ(mover.MaxSpeed(), client.BaseSpeed());

    // 9 is a marker that neither walking nor running uses. If it survives the next call, the
    // setter did not touch the speed; had it written the speed again, the marker would be gone.
    mover.SetMaxSpeed(9);
    client.SetIsRun(false);  // already false
    EXPECT_EQ(mover.MaxSpeed(), 9);
    client.SetIsRun(true);
    EXPECT_EQ(mover.MaxSpeed(), 4.5f);
    mover.SetMaxSpeed(9);
    client.SetIsRun(true);
    EXPECT_EQ(mover.MaxSpeed(), 9);
    client.SetIsRun(false);
    EXPECT_EQ(mover.MaxSpeed(), client.BaseSpeed());
}

TEST_F(ClientsTest, TheBubbleShowsOneIconOrNoneAndHidingKeepsTheIcons) {
    Load(WashShop());
    Client& client = Arrive("Client");
    DesirableBubble& bubble = *client.DesirableBubble;
    bubble.View(EmotionType::MASSAGE);
    EXPECT_EQ(ShownIcons(client), std::vector<int>{3});
    bubble.Hide();
    EXPECT_FALSE(BubbleOpen(client));
    EXPECT_EQ(ShownIcons(client), std::vector<int>{3});

    // The nine icons are numbered 0 to 8, so 9 is the first value past the end. All icons go dark,
    // yet the bubble still opens.
    bubble.View(static_cast<EmotionType>(9));
    EXPECT_TRUE(ShownIcons(client).empty()) << "a type beyond the icons shows none";
    EXPECT_TRUE(BubbleOpen(client));

    std::set<int> happy, sad;
    for (int i = 0; i < 40; ++i) {
        bubble.ViewHappyBubble();
        // at(0) throws when no icon is shown, so an empty bubble fails the test at this point.
        happy.insert(ShownIcons(client).at(0));
        bubble.ViewSadBubble();
        sad.insert(ShownIcons(client).at(0));
    }
    EXPECT_EQ(happy, (std::set<int>{5, 6}));
    EXPECT_EQ(sad, (std::set<int>{7, 8}));
}

TEST_F(ClientsTest, EachClientWearsExactlyTheSkinItDrew) {
    Load("");
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) {
        // Even numbers take the small client and odd ones the big client, which gives fifteen
        // draws for each template.
        Client& client =
            Spawn("Client" + std::to_string(i), {0, 0, 0}, i % 2 ? "Clients/BigClient" : "Clients/SmallClient");
        engine::SceneObject& body = *client.GetSceneObject().Find("Body");
        // The skin id doubles as the child index under Body. The one active child must be the one
        // with that index.
        const int id = body.GetComponent<ClientSkinner>()->CurrentSkinId();
        int active = 0;
        for (size_t s = 0; s < body.ChildCount(); ++s) active += body.Child(s)->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, 1);
        EXPECT_TRUE(body.Child(static_cast<size_t>(id))->ActiveSelf());
        if (i % 2 == 0) drawn.insert(id);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2})) << "every skin of the small client is drawn";
}

TEST_F(ClientsTest, TheBodyJumpsOntoTheStationPointAndBackToTheRoot) {
    Load(WashShop());
    Client& client = Arrive("Client");
    engine::SceneObject& body = *client.GetSceneObject().Find("Body");
    auto& animator = *body.GetComponent<engine::Animator>();
    engine::SceneObject& target = Object("WashA/ClientPoint");
    client.MoveToPos({0, 0, 3}, {0, 0, 6});
    ASSERT_TRUE(RunUntil([&] { return client.IsWait(); }));
    // The animator receives an eighth of the agent's velocity: a velocity of 2 would read 0.25.
    EXPECT_EQ(animator.GetFloat("Speed"), client.Mover()->CurrentVelocity().Magnitude() * 0.125f);

    client.JumpTo(&target);
    EXPECT_FALSE(client.GetSceneObject().GetComponent<engine::NavMeshAgent>()->Enabled());
    // The jump starts with a turn. The trigger must still be unset after 0.25 s and set by 0.375
    // s, so the turn ends between these two moments.
    Seconds(0.25f);
    EXPECT_EQ(animator.TriggerCount("JumpTrigger"), 0) << "still turning";
    Seconds(0.125f);
    EXPECT_EQ(animator.TriggerCount("JumpTrigger"), 1);
    Seconds(0.5f);
    ExpectNear(body.Position(), target.Position());
    // A quaternion dot product above 0.9999 means the rotations differ by less than about 1.7
    // degrees.
    EXPECT_GT(engine::Quaternion::Dot(body.Rotation(), target.Rotation()), 0.9999f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0) << "the agent is off";

    client.JumpBack();
    Seconds(0.375f);
    // The count runs over both jumps, so the way back brings it from 1 to 2, again after a turn of
    // its own.
    EXPECT_EQ(animator.TriggerCount("JumpTrigger"), 2);
    Seconds(0.8f);
    // Position and rotation are compared exactly, so the body has to be set back onto the root and
    // not merely end up near it.
    EXPECT_EQ(body.LocalPosition(), Vector3::Zero());
    EXPECT_EQ(body.LocalRotation(), engine::Quaternion::Identity());
    EXPECT_TRUE(client.GetSceneObject().GetComponent<engine::NavMeshAgent>()->Enabled());
}

}  // namespace
}  // namespace shopfloor::testing
