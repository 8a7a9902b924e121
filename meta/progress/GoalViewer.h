#pragma once
// The HUD's line for the current goal ("serve 50 clients 12/50"), hidden once
// every goal is done; a goal done shows its reward and sends a coin off
// towards the coin counter.
#include <string>

#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "meta/progress/GoalBoard.h"

namespace shopfloor {

class GoalViewer final : public engine::Component {
public:
    static constexpr float FlightSeconds = 0.8f;

    static void Describe(engine::Fields<GoalViewer>& f) {
        f.Field("_text", &GoalViewer::_text).Required();
        f.Field("_body", &GoalViewer::_body).Required();
        f.Field("_coin", &GoalViewer::_coin);
        f.Field("_reward", &GoalViewer::_reward);
        f.Field("_flight", &GoalViewer::_flight);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGoalDone(const GoalEntry& goal);
    engine::Routine Celebrate(int reward);

    engine::Ref<engine::UiText> _text;
    engine::Ref<engine::SceneObject> _body;
    engine::Ref<engine::UiRect> _coin;
    engine::Ref<engine::UiText> _reward;
    // Where the coin flies, from its place (canvas pixels).
    engine::Vector2 _flight{-320, 40};
    engine::Ref<GoalBoard> _board;
    // What the goal line shows and the words it was given for it.
    struct Line {
        int done = -1;
        int progress = 0;
        int target = 0;
        bool chinese = false;
        bool operator==(const Line&) const = default;
    };
    Line _line;
    std::string _lineText;
    engine::Vector2 _coinHome;
};

}  // namespace shopfloor
