/*
 * Ties saving to the loss of focus and keeps the flag that says the game has begun. The flag lives
 * in a shared GameState, so the static methods need no component instance. OnCreate initializes
 * the red dots that SaveData later writes.
 */
#include "model/startup/GameManager.h"

#include "model/dots/DotNotificationManager.h"
#include "model/save/GameStorage.h"
#include "model/startup/RemoteServicesLoader.h"

namespace mm {
namespace {

struct GameState {
    bool isStartGame = false;
};

}  // namespace

bool GameManager::IsStartGame() {
    return Shared<GameState>().isStartGame;
}

void GameManager::SetStartGame(bool value) {
    // Repeated calls with true are harmless, because the measurement ends only once.
    if (value) RemoteServicesLoader::TrackingLoadingEnd();
    Shared<GameState>().isStartGame = value;
}

void GameManager::SaveData() {
    Shared<DotNotificationManager>().Save();
    Shared<GameStorage>().Save();
}

void GameManager::OnCreate() {
    Shared<DotNotificationManager>().Initialization();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveData();
}

}  // namespace mm
