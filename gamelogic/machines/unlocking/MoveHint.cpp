/*
 * Hides its own object, either on waking from the saved flag or once the player has moved far
 * enough from where Start found it.
 */
#include "gamelogic/machines/unlocking/MoveHint.h"

#include "engine/scene/World.h"
#include "gamelogic/characters/Player.h"
#include "gamelogic/machines/unlocking/StartMoney.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void MoveHint::Awake() {
    const ISaveLoadService* save = AllServices::Container().Single<ISaveLoadService>();
    if (save && save->LoadBool(StartMoney::IsStartMoneyCollectedSaveKey, false)) GetSceneObject().SetActive(false);
}

void MoveHint::Start() {
    if (Player* player = GetWorld().FindObjectOfType<Player>()) {
        _player = &player->GetSceneObject();
        _from = _player->Position();
    }
}

void MoveHint::Update() {
    // Measures the straight line from the start, not the path walked; with no player found the
    // hint hides on the first update.
    if (!_player || (_player->Position() - _from).Magnitude() >= _minDistance) GetSceneObject().SetActive(false);
}

}  // namespace shopfloor
