/*
 * Adds two buttons below the base panel, each of which opens an end screen with the battle's state
 * at the moment of the press, not at the panel's creation.
 */
#include "battle/scene/GamePlayDebug.h"

#include "flow/GameCommand.h"
#include "model/Elements.h"

namespace mm {
namespace {

constexpr float kHeight = 200;

}  // namespace

GamePlayDebug::GamePlayDebug() : SceneDebug(kHeight) {}

void GamePlayDebug::DrawGUI(Gui& gui, GuiRect content) {
    using namespace DebugStyles;
    // The base panel draws first, so the buttons lie over it.
    SceneDebug::DrawGUI(gui, content);
    if (gui.Button(dSize({20, 65, 300, kRowHeight}), "Win", ButtonStyle()))
        GameCommand::Add<RPGWinGameElement>().ActiveData(gamePlayManager->GetInfo()).Build();
    if (gui.Button(dSize({350, 65, 300, kRowHeight}), "Lose", ButtonStyle()))
        GameCommand::Add<RPGLoseGameElement>().ActiveData(gamePlayManager->GetInfo()).Build();
}

}  // namespace mm
