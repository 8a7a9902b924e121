#pragma once
// How a client waiting in a queue feels, shown over its head while it waits:
// content at first, unhappy once it has waited `_impatientAfter` seconds. It
// shows only while the client stands in a queue's wait point with its
// speech bubble closed (walking, being served and leaving keep it hidden),
// and the wait starts again at each new wait point: a queue that does not
// move up turns sad.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/clients/Client.h"

namespace shopfloor {

class QueueMood : public engine::Component {
public:
    bool IsShown() const { return _shown; }
    float WaitedSeconds() const { return _waited; }

    static void Describe(engine::Fields<QueueMood>& f) {
        f.Field("_client", &QueueMood::_client).Required();
        f.Field("_bubble", &QueueMood::_bubble).Required();
        f.Field("_view", &QueueMood::_view).Required();
        f.Field("_happy", &QueueMood::_happy).Required();
        f.Field("_sad", &QueueMood::_sad).Required();
        f.Field("_impatientAfter", &QueueMood::_impatientAfter);
    }

protected:
    void Update() override;

private:
    bool Queued() const;

    engine::Ref<Client> _client;
    engine::Ref<engine::SceneObject> _bubble;  // the client's speech bubble
    engine::Ref<engine::SceneObject> _view;  // the mood bubble, shown while queued
    engine::Ref<engine::SceneObject> _happy;
    engine::Ref<engine::SceneObject> _sad;
    float _impatientAfter = 12;
    float _waited = 0;
    int _slot = -1;  // the wait point the wait was counted at
    bool _shown = false;
};

}  // namespace shopfloor
