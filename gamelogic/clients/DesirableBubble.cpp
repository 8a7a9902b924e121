/*
 * Turns a wanted service or a mood into one visible icon and drives the bubble's open state
 * through its animator.
 */
#include "gamelogic/clients/DesirableBubble.h"

#include "engine/core/Random.h"

namespace shopfloor {

namespace {
const int kIsActive = engine::Animator::StringToHash("IsActive");
}

void DesirableBubble::View(EmotionType type) {
    const int shown = static_cast<int>(type);
    // The enum value is the icon index: HAPPY_1 is 5, so icon 5 goes on and the others go off.
    for (size_t i = 0; i < _icons.size(); ++i) {
        if (_icons[i]) _icons[i]->SetActive(static_cast<int>(i) == shown);
    }
    if (_animator) _animator->SetBool(kIsActive, true);
}

void DesirableBubble::ViewHappyBubble() {
    View(engine::Random::Range(0, 1) == 0 ? EmotionType::HAPPY_1 : EmotionType::HAPPY_2);
}

void DesirableBubble::ViewSadBubble() {
    View(engine::Random::Range(0, 1) == 0 ? EmotionType::SAD_1 : EmotionType::SAD_2);
}

void DesirableBubble::Hide() {
    if (_animator) _animator->SetBool(kIsActive, false);
}

}  // namespace shopfloor
