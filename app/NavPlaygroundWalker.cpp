/*
 * Sends an AgentMover round a list of points, logging and counting each arrival. Start gives the
 * first order; from then on Update waits for the mover to finish, pauses, and orders the next leg.
 */
#include "app/NavPlaygroundWalker.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/characters/AgentMover.h"

namespace shopfloor {

void NavPlaygroundWalker::Start() {
    _mover = GetComponent<AgentMover>();
    if (!_mover) {
        engine::Log::Warning("NavPlaygroundWalker on \"" + GetSceneObject().Path() + "\" has no AgentMover");
        return;
    }
    // The list needs at least one point: this reads the first, and Update takes a remainder by the
    // list's size.
    _mover->MoveToPos(points[0]);
}

void NavPlaygroundWalker::Update() {
    if (!_mover || !_mover->IsMoveEnd()) return;
    // The flag makes the arrival count and log once per stop, though the mover stays finished
    // throughout the pause.
    if (!_arrived) {
        _arrived = true;
        _wait = pause;
        ++_reached;
        const engine::Vector3 p = GetSceneObject().Position();
        engine::Log::Info(fmt::format("\"{}\" reached point {} at ({:.2f}, {:.2f}, {:.2f})", GetSceneObject().Path(),
                                      _next, p.x, p.y, p.z));
    }
    // The arrival frame already counts towards the pause: 0.5 s with 0.25 s frames ends on the
    // second frame.
    _wait -= GetTime().deltaTime;
    if (_wait > 0) return;
    _arrived = false;
    // With three points the index runs 0, 1, 2 and back to 0.
    _next = (_next + 1) % points.size();
    _mover->MoveToPos(points[_next]);
}

}  // namespace shopfloor
