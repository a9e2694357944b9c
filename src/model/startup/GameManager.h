#pragma once

#include "engine/scene/Component.h"

namespace mm {

// Saves whenever the game loses the focus, and knows whether the game proper has begun.
class GameManager final : public Component {
public:
    // The main menu has been shown in this launch. Setting it ends the measurement of the loading time.
    static bool IsStartGame();
    static void SetStartGame(bool value);

    // Writes the red dots and the save.
    static void SaveData();

private:
    void OnCreate() override;
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace mm
