#pragma once

#include "devtools/panel/DebugStyles.h"
#include "engine/task/Task.h"

namespace mm {

// A developer panel: a scrolling box over the game, which keeps touches from reaching the views below it.
// It starts hidden. All sizes are pixels.
class BaseDebug : public GuiBehaviour {
public:
    bool IsGUIEnabled() const { return enableGUI; }
    void SetEnableGUI(bool value);

    void OnGUI(Gui& gui) final;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void DrawGUI(Gui& gui, GuiRect content) = 0;
    virtual float GetHeight() const = 0;
    virtual float GetContentHeight() const = 0;
    // 0 reaches to the right edge of the screen.
    virtual float GetWidth() const { return 0; }

    // From the top left corner of the safe area.
    vec2 offset{0};

private:
    Ref<SceneObject> blocker;
    vec2 scrollPosition{0};
    bool enableGUI = false;
};

// A panel that three quick taps on a part of the screen open and close.
class OpenByClickDebug : public BaseDebug {
protected:
    // The two areas along the top of the screen, in design units: this corner, and all to the left of it.
    static constexpr vec2 kCornerSize{250, 150};

    virtual GuiRect ClickRect() const = 0;
    // The taps have opened it.
    virtual void OnVisibility() {}
    // Draws the close button.
    void DrawGUI(Gui& gui, GuiRect content) override;

    // Slides the panel.
    Task<> IEVisibility(vec2 start, vec2 end);

private:
    void Update() override;
    // Counts a tap at that game time: on from the last if it was quick, else from one.
    void TimeTap(double time);

    int countTap = 0;
    double timeTap = 0;
};

// The panel of a scene. It is opened in, and slides down from, the top strip left of the corner.
class SceneDebug : public OpenByClickDebug {
protected:
    // In design units.
    explicit SceneDebug(float height) : height(height) {}

    void OnCreate() override;

private:
    GuiRect ClickRect() const final { return {0, 0, GetWidth(), DebugStyles::dSize(kCornerSize.y)}; }
    float GetWidth() const final { return DebugStyles::dSize(DebugStyles::ScreenWidth() - kCornerSize.x); }
    float GetHeight() const final { return DebugStyles::dSize(height); }
    float GetContentHeight() const final { return GetHeight(); }
    void OnVisibility() final { IEVisibility({0, -GetHeight()}, {0, 0}).Detach(); }

    float height;
};

}  // namespace mm
