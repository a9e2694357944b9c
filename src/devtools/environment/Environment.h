#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "devtools/panel/BaseDebug.h"

namespace mm {

// The rows of the environment panel. Each draws itself at `y`, in design units, and moves that on.

// Whether the ad controller skips ads. A change is stored at once.
class AdsEnvironment {
public:
    enum class Type { Normal, Skip };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Normal, Skip)

    AdsEnvironment();
    void OnGUI(Gui& gui, float& y);
    void Save() const;

private:
    Type adsType;
};

// How fast a part of the game runs.
class GamePlayEnvironment {
public:
    enum class Type { Normal, Speed, Skip };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Normal, Speed, Skip)

    explicit GamePlayEnvironment(std::string key);
    float Speed() const { return environmentType == Type::Speed ? speed : 1; }
    void OnGUI(Gui& gui, float& y);
    void Save() const;

private:
    std::string key;
    Type environmentType;
    float speed;
};

// The developer panel that all scenes share, opened in the top right corner. Its rows are stored when the
// launch ends.
class Environment final : public OpenByClickDebug {
public:
    enum class EnvironmentType { Runtime, Testing };
    static constexpr EnvironmentType Current = EnvironmentType::Runtime;

    // Makes the panel, in developer mode and if there is none.
    static void Initialization();
    // Factors for the time scale; 1 without the panel.
    static float RPGSpeed();
    static float MiniGameSpeed();
    static void TestLog(std::string_view text);

private:
    void OnDestroy() override;
    void DrawGUI(Gui& gui, GuiRect content) override;
    GuiRect ClickRect() const override;
    float GetWidth() const override { return DebugStyles::dSize(kCornerSize.x); }
    float GetHeight() const override;
    float GetContentHeight() const override { return GetHeight(); }
    void OnVisibility() override;

    AdsEnvironment adsEnvironment;
    GamePlayEnvironment rpgEnvironment{"RPG"};
    GamePlayEnvironment miniGameEnvironment{"MiniGame"};
};

}  // namespace mm
