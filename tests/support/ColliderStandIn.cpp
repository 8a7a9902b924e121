// Linked into the tests and benchmarks only while the engine has no collider
// implementation of its own (see CMakeLists.txt): colliders then exist as
// plain components, with no physics behind them, so trigger reports can be
// raised by hand.
#include "engine/physics/Collider.h"

namespace engine {

void Collider::OnEnable() {}
void Collider::OnDisable() {}
void Collider::OnDestroy() {}
bool Collider::Overlaps(const Collider&, const Collider&) { return false; }
Bounds BoxCollider::WorldBounds() const { return {}; }
Bounds SphereCollider::WorldBounds() const { return {}; }

}  // namespace engine
