#pragma once
// A short camera shake. GenerateImpulse() starts it (again from full strength
// if it is still shaking); it fades out over `duration` seconds of game time.
// The main camera adds the offsets of every shaking impulse of its world.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

class CameraImpulse : public Component {
public:
    float amplitude = 0.3f;  // metres at the start
    float duration = 0.4f;
    float frequency = 16;  // shakes per second

    void GenerateImpulse();
    bool IsShaking() const { return _shaking; }
    // Offset of the view in camera space (x right, y up) now.
    Vector3 CurrentOffset() const;
    // Sum of the offsets of all shaking impulses of `world`.
    static Vector3 TotalOffset(const World& world);

    static void Describe(Fields<CameraImpulse>& f) {
        f.Field("amplitude", &CameraImpulse::amplitude).Field("duration", &CameraImpulse::duration);
        f.Field("frequency", &CameraImpulse::frequency);
    }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _shaking = false;
    float _elapsed = 0;
};

}  // namespace engine
