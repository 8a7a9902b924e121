/*
 * Turns sum changes into a count on the label: the handler stores the new sum and restarts a
 * routine, which calls ViewSum once a frame until it lands on that sum. ViewSum remembers what it
 * last showed, so an interrupted count goes on from there. The arrow, made in Start, follows this
 * component through enable, disable and destroy.
 */
#include "gamelogic/machines/unlocking/MachineActivatorViewer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"
#include "gamelogic/machines/unlocking/IBorderArrowFactory.h"
#include "utils/AbbrevationUtility.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void MachineActivatorViewer::Awake() {
    _arrowFactory = AllServices::Container().Single<IBorderArrowFactory>();
    _machine->CurrentSumChangedEvent.Add(this, &MachineActivatorViewer::OnCurrentSumChanged);
}

void MachineActivatorViewer::Start() {
    ViewSum(_machine->CurrentSum());
    // Without the arrow service the spot simply has no arrow.
    if (_viewArrow && _arrowFactory) {
        _arrow = _arrowFactory->CreateArrow();
        if (_arrow) _arrow->SetTarget(&GetSceneObject());
    }
}

void MachineActivatorViewer::OnEnable() {
    if (_arrow) _arrow->GetSceneObject().SetActive(true);
}

void MachineActivatorViewer::OnDisable() {
    if (_arrow) _arrow->GetSceneObject().SetActive(false);
}

void MachineActivatorViewer::OnDestroy() {
    if (_machine) _machine->CurrentSumChangedEvent.Remove(this, &MachineActivatorViewer::OnCurrentSumChanged);
    if (_arrow) GetWorld().Destroy(&_arrow->GetSceneObject());
}

void MachineActivatorViewer::ViewSum(int sum) {
    // Skips rebuilding the text when a frame brings no new whole number.
    if (sum == _viewedSum) return;
    _viewedSum = sum;
    std::string label = PricePrefix;
    label += AbbrevationUtility::AbbreviateNumber(static_cast<float>(_machine->Cost() - sum));
    _costTextField->text = std::move(label);
}

void MachineActivatorViewer::OnCurrentSumChanged(int sum) {
    _currentSum = sum;
    // Two running counts would write the label in turn.
    StopRoutine(_routine);
    _routine = StartRoutine(RefreshText());
}

engine::Routine MachineActivatorViewer::RefreshText() {
    const int finish = _currentSum;
    // Nothing shown yet (the sum loaded before the label's first frame): start
    // at the sum itself, not at -1, which would show one more than the price.
    const int start = _viewedSum < 0 ? finish : _viewedSum;
    float t = 0;
    while (t < _refreshTextDuration) {
        t += GetTime().deltaTime;
        const float k = std::clamp(t / _refreshTextDuration, 0.0f, 1.0f);
        // Going from 20 to 50 in 0.5 seconds, a t of 0.25 gives k 0.5 and shows sum 35; at a cost
        // of 100 the label gets 65.
        ViewSum(static_cast<int>(std::floor(static_cast<float>(start) + static_cast<float>(finish - start) * k)));
        co_await engine::WaitForNextFrame{};
    }
    // Sets the label when the duration is zero and the loop never runs.
    ViewSum(finish);
}

}  // namespace shopfloor
