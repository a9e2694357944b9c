#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Ui.h"

namespace mm {

class Gui;

// In pixels, from the top left corner of whatever it is drawn in.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;

    vec2 Corner() const { return {x, y}; }
    vec2 Size() const { return {width, height}; }
    // The left and top edges are inside, the other two are not.
    bool Contains(vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

struct GuiStyle {
    float fontSize = 16;
    Color color = kWhite;
    // From the top left, 0 to 1.
    vec2 alignment{0.5f};
    bool wordWrap = false;
};

// A component that draws developer controls over the whole game, anew in every frame while it is live.
class GuiBehaviour : public Component {
public:
    virtual void OnGUI(Gui& gui) = 0;

protected:
    void OnEnable() override;
};

// The immediate-mode GUI. It does not exist, and costs nothing, until the first GuiBehaviour is enabled.
// It stops no touches: what lies below it is for its user to shield.
class Gui {
public:
    using Content = std::function<void()>;

    Gui();
    ~Gui();

    // Frames. A group or a window is the outermost, and all else is drawn inside one.
    void Group(GuiRect rect, const Content& content);
    // A drag anywhere but on a control moves it.
    void Window(GuiRect& rect, const Content& content);
    void ScrollView(GuiRect rect, vec2& scrollPosition, vec2 contentSize, float barWidth,
                    const Content& content);

    // Controls.
    void Solid(GuiRect rect, Color color);
    void Label(GuiRect rect, std::string_view text, const GuiStyle& style);
    // Whether it was clicked. Without a name it is known by its text.
    bool Button(GuiRect rect, std::string_view text, const GuiStyle& style, std::string_view name = {});
    void TextField(GuiRect rect, std::string& text, const GuiStyle& style, std::string_view name);
    // Gives the keyboard to the text field that is drawn next.
    void FocusNext();

    // The finger, from the screen's top left corner.
    static vec2 Pointer();
    // How far it has moved in this frame while it was down.
    vec2 DragDelta() const;

    // What the last pass has shown, as Ui tells it.
    const std::vector<Ui::Sighting>& VisibleTexts() const { return texts; }
    const std::vector<Ui::Sighting>& ReachableControls() const { return controls; }

    // For the engine.
    void RunPass();
    void Draw(DrawList& list) const;

private:
    friend class GuiBehaviour;
    struct Backend;

    // Puts the cursor there, and returns the place on the screen.
    vec2 MoveTo(GuiRect rect, const GuiStyle& style = {});
    void Sight(std::vector<Ui::Sighting>& list, std::string_view name, std::string_view text, vec2 center);
    void OpenFrame(GuiRect& rect, bool isMovable, const Content& content);

    std::unique_ptr<Backend> backend;
    std::vector<Ref<GuiBehaviour>> behaviours;
    // Tells the frames of one behaviour from those of another.
    const void* drawing = nullptr;
    bool isIdle = false;
    std::vector<Ui::Sighting> texts;
    std::vector<Ui::Sighting> controls;
};

}  // namespace mm
