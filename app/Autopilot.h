#pragma once
// A test tool and demo: plays the shop the way a person would, through the
// on-screen joystick only. Every frame it looks at the shop (coins, stocks,
// queues, purchase spots), keeps or picks one errand, and tilts the stick
// towards the next corner of the walking path to the errand's spot.
//
// Errands, most urgent first: pick up the start money; pay for a purchase
// spot whose price the coins cover; take boxes to a station that has room;
// fetch boxes from a pile while a station needs them; work the till, which
// also collects its money. It decides from what it sees alone, so a run is as
// repeatable as the game under it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class World;
}  // namespace engine

namespace shopfloor {

class Player;

class Autopilot {
public:
    enum class Errand { None, StartMoney, Buy, Deliver, Fetch, Till };

    Autopilot();
    ~Autopilot();
    Autopilot(Autopilot&&) noexcept;
    Autopilot& operator=(Autopilot&&) noexcept;

    // Looks, decides, and sets the joystick for the next frame.
    void Drive(engine::World& world);

    Errand CurrentErrand() const { return _errand; }
    static const char* ErrandName(Errand errand);

private:
    struct Goal {
        Errand errand = Errand::None;
        engine::Vector3 spot;
        float reach = 0.5f;             // close enough to stand still
        engine::SceneObject* target = nullptr;  // what the errand is about, to tell errands apart
    };

    Goal Decide(engine::World& world, const Player& player);
    engine::Vector2 StickTowards(engine::World& world, engine::Vector3 from, const Goal& goal);

    // The shop's fixtures (stations, piles, spots, ...), looked up a few times
    // a second: the search walks every object of the world.
    struct Fixtures;
    void LookAround(engine::World& world);

    std::unique_ptr<Fixtures> _fixtures;
    std::uint64_t _lookedAtFrame = 0;
    Errand _errand = Errand::None;
    engine::Ref<engine::SceneObject> _target;
};

}  // namespace shopfloor
