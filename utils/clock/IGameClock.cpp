/*
 * Supplies the default game clock, which looks up the current world at each call and so follows a
 * change of world.
 */
#include "utils/clock/IGameClock.h"

#include "engine/scene/World.h"

namespace shopfloor {

namespace {
class WorldGameClock final : public IGameClock {
public:
    double GameTime() const override {
        const engine::World* world = engine::World::Current();
        return world ? world->GetTime().time : 0.0;
    }
    std::uint64_t FrameCount() const override {
        const engine::World* world = engine::World::Current();
        return world ? world->GetTime().frameCount : 0;
    }
};
}  // namespace

// One shared object, built at the first call; callers need not own or free it.
const IGameClock& IGameClock::Game() {
    static const WorldGameClock clock;  // stateless: reads the current world
    return clock;
}

}  // namespace shopfloor
