#pragma once
// Playground and test helper (not game code): walks its character's
// AgentMover from point to point, round and round, pausing at each.
#include <cstddef>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class AgentMover;

class NavPlaygroundWalker : public engine::Component {
public:
    std::vector<engine::Vector3> points;
    float pause = 0.5f;  // seconds at each point

    static void Describe(engine::Fields<NavPlaygroundWalker>& f) {
        f.Field("points", &NavPlaygroundWalker::points).Required().Field("pause", &NavPlaygroundWalker::pause);
    }

    // Points reached so far.
    int Reached() const { return _reached; }

protected:
    void Start() override;
    void Update() override;

private:
    AgentMover* _mover = nullptr;
    size_t _next = 0;
    float _wait = 0;
    bool _arrived = false;
    int _reached = 0;
};

}  // namespace shopfloor
