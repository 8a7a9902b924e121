/*
 * Passes a coin gain to the registered IGameVariables, looked up at each call, and throws
 * std::logic_error when there is none.
 */
#include "infrastructure/saveload/RavoTool.h"

#include <stdexcept>

#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void RavoTool::AddCoin(int value) {
    IGameVariables* gameVariables = AllServices::Container().Single<IGameVariables>();
    if (gameVariables == nullptr) throw std::logic_error("RavoTool::AddCoin: IGameVariables is not registered");
    gameVariables->AddCoins(value);
}

}  // namespace shopfloor
