#include "engine/core/Shared.h"
#include "engine/tween/Tween.h"
#include "toolkit/widgets/Transitions.h"
#include "widgets/theme/Theme.h"

namespace mm::theme {
namespace {

// What is on a button stands clear of its rim and above its lip.
constexpr Margins kFaceMargins{10, 6, 10, 20};

// Gives a squashing transition the click, and a look for a button that is not interactable. The face's own
// sprite stays the game's to change.
template <class Base>
class Themed final : public Base {
public:
    explicit Themed(Sprite disabledFace = {}) : disabledFace(disabledFace) {
        this->audioClick = AudioCue("click");
    }

    void OnNormal(ExSelectable& target) const override {
        Base::OnNormal(target);
        Cover(target, {});
    }
    void OnHighlighted(ExSelectable& target) const override {
        Base::OnHighlighted(target);
        Cover(target, {});
    }
    void OnDisabled(ExSelectable& target) const override {
        // A button that is locked under the finger must not stay squashed.
        this->ScaleTo(target, this->originalScale, this->durationBack);
        Cover(target, disabledFace);
    }

private:
    void Cover(ExSelectable& target, Sprite sprite) const {
        if (disabledFace) this->Scaled(target).template Get<Image>().overrideSprite = sprite;
    }

    Sprite disabledFace;
};

struct Transitions {
    template <class Base>
    using Held = std::shared_ptr<const Themed<Base>>;

    Held<SimpleTransitions> touch = std::make_shared<Themed<SimpleTransitions>>();
    Held<SimpleTransitions> button = std::make_shared<Themed<SimpleTransitions>>("ui/button_disabled");
    Held<IdleLoopTransitions> pulsingTouch = std::make_shared<Themed<IdleLoopTransitions>>();
    Held<IdleLoopTransitions> pulsingButton =
        std::make_shared<Themed<IdleLoopTransitions>>("ui/button_disabled");
};

// A button on an active object has shown its state already, with the transition that it had then.
void SetTransition(ExButton& button, std::shared_ptr<const ExSelectableTransition> transition) {
    button.currentMode = ExSelectable::Mode::Extension;
    button.customTransition = std::move(transition);
    if (button.IsLive() && button.IsInteractable()) button.customTransition->OnNormal(button);
}

}  // namespace

SceneObject& detail::SetUpTouch(ExButton& button, Sprite face) {
    button.Rect().SetSizeDelta(face ? face.Size() : vec2(kTouchSize));
    auto image = Picture(button.Node(), face).Named("Face").Fill().Alpha(face ? 1 : 0);
    button.targetGraphic = image;
    SetTransition(button, Shared<Transitions>().touch);
    return image;
}

SceneObject& detail::SetUpButton(ExButton& button, std::string_view text, ButtonStyle style) {
    SceneObject& content = Group(SetUpTouch(button, FaceOf(style)), "Content").Fill(kFaceMargins);
    SetTransition(button, Shared<Transitions>().button);
    button.Rect().SetSizeDelta(kButtonSize);
    if (!text.empty()) Text(content, text, kHeading).Named("Caption").Fill({14, 0});
    return content;
}

SceneObject& detail::SetUpIconButton(ExButton& button, Sprite icon, ButtonStyle style) {
    SceneObject& content = SetUpButton(button, "", style);
    button.Rect().SetSizeDelta({kTouchSize + 6, kTouchSize + 10});
    Picture(content, icon).Named("Icon").Fill(7);
    return content;
}

void detail::MakePulse(ExButton& button) {
    // The pulse moves the target graphic's first child, so the target becomes a clear image above the face.
    auto& holder = button.Node().Add<Image>();
    holder.color = kClear;
    button.targetGraphic = holder;
    const Transitions& transitions = Shared<Transitions>();
    SetTransition(button, button.customTransition == transitions.button ? transitions.pulsingButton
                                                                        : transitions.pulsingTouch);
}

}  // namespace mm::theme
