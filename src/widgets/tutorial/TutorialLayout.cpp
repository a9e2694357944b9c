/*
 * Builds the scene tree of the tutorial overlay: a clear backdrop, a hidden hole of each shape,
 * the hand with its click area, and the narrator's sheet. References to the parts are stored in
 * the GameTutorialManager, which works with them afterwards. When a hole has closed in, its event
 * calls the manager and also makes the gleam flash.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiTweens.h"
#include "model/Elements.h"
#include "widgets/theme/Views.h"
#include "widgets/tutorial/GameTutorialManager.h"

namespace mm {
namespace {

// Darkens the whole screen but for its object's rectangle, where it draws a sprite with a hole in it.
class Surround final : public Graphic {
public:
    explicit Surround(Sprite hole) : hole(hole) { color = Color(vec3(theme::kBackdrop), 0.72f); }

    // Takes in the whole darkened area, because Draw paints far outside the object's own
    // rectangle.
    Box Bounds() const override { return Rect().WorldBox(kAll); }
    void Draw(Painter& painter) const override {
        const Box box = painter.LocalBox();
        painter.Sliced(hole, box, color);
        // Two full-width strips cover what lies below box.min.y and beyond box.max.y, and two
        // pieces fill the left and right between them. They meet without overlapping, since the
        // translucent colour would be darker wherever it was laid twice.
        for (const Box side : {Box{kAll.min, {kAll.max.x, box.min.y}}, Box{{kAll.min.x, box.max.y}, kAll.max},
                               Box{{kAll.min.x, box.min.y}, {box.min.x, box.max.y}},
                               Box{{box.max.x, box.min.y}, {kAll.max.x, box.max.y}}})
            painter.Stretched({}, side, color);
    }

private:
    static constexpr Box kAll{vec2(-4000), vec2(4000)};

    Sprite hole;
};

struct Hole {
    Ref<RectInOutSizeDeltaAnimation> mask;
    Ref<Image> gleam;
};

Hole AddHole(GameTutorialManager& view, Sprite cutOut, Sprite rim, float rimReach, Sprite shape) {
    auto hole = theme::Group(view.Node(), "Mask").Hidden();
    hole.Add<Surround>(cutOut);
    // The negative inset lets the rim stand out beyond the hole by rimReach.
    theme::Picture(hole, rim).Fill(-rimReach).Tint(theme::kGold);
    auto gleam = theme::Picture(hole, shape).Fill().Alpha(0);
    gleam->additive = true;

    auto& mask = hole.Add<RectInOutSizeDeltaAnimation>();
    mask.onCompleteIn.Subscribe(view, &GameTutorialManager::OnFocusAnimationComplete);
    mask.onCompleteIn.Subscribe(*gleam, [&gleam = *gleam] {
        // A fade still running from an earlier focus would go on lowering the alpha, so it ends
        // before the flash starts again at 0.35.
        tween::Kill(gleam);
        gleam.color.a = 0.35f;
        tween::Fade(gleam, 0, 0.4f);
    });
    return {mask, gleam};
}

void AddHand(GameTutorialManager& view) {
    constexpr vec2 kFingertip{0.4f, 1};
    auto area = theme::Touch(view.Node(), "TutorialHand").Hidden();
    area.OnClick(view, &GameTutorialManager::OnPointClick);
    area->maxClickCount = 1;
    view.handRect = area;
    view.litRect = theme::Solid(area.Node(), kClear).Named("Lit").Blocking();

    // It comes from the upper right, so that it is whole on the tab bar too.
    auto holder = theme::Group(area, "Hand").Size(0);
    view.handGraphic = holder;
    auto arm = theme::Group(holder, "Arm").Size(0).Turn(148);
    auto hand = theme::Icon(arm, "icons/hand", 190).At(0, -18).Pivot(kFingertip);
    // Swings from -18 to -64 and back, 0.45 seconds each way, and in real time so that it goes on
    // while game time is held.
    tween::AnchoredPositionY(hand->Rect(), -64, 0.45f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetRealTime();
}

Narrator& AddNarrator(SceneObject& parent) {
    auto sheet = theme::Solid(parent, kClear).Named("Narrator").Fill().Hidden();
    auto& narrator = sheet.Add<Narrator>();
    // The clear sheet fills the parent, so it can stop touches everywhere while the text is typed.
    narrator.raycastTarget = sheet;

    auto avatar = theme::Picture(sheet, "pictures/narrator").Size(330, 348);
    narrator.avatarRect = avatar;
    // As a child of the avatar, the bubble travels in with it.
    auto bubble = theme::Touch(avatar, "Bubble").At(at::Right, -40, 30).Pivot(at::TopLeft).Width(740);
    bubble.OnClick(narrator, &Narrator::OnClick);
    narrator.contentRect = bubble;
    // The bubble opens into its mirror image; what is in it is mirrored back.
    auto upright = theme::Group(bubble, "Upright").Fill();
    upright.Node().SetLocalScale(Narrator::kOpenScale);
    theme::Picture(upright, "ui/speech_bubble").Fill();
    narrator.contentText = theme::Text(upright, "", {54, theme::kInk, false}).Wrap().Fill({44, 24, 44, 56});
    narrator.textOffset = 120;
    return narrator;
}

}  // namespace

void BuildTutorial(SceneObject& root) {
    auto view = theme::View<GameTutorialManager, GameTutorialElement>(root);
    view->focusCue = AudioCue("tutorial");
    theme::Backdrop(root, kClear);

    const Hole circle = AddHole(*view, "ui/hole_circle", "ui/ring", 6, "ui/circle");
    view->circleMask = circle.mask;
    view->circleImage = circle.gleam;
    const Hole rectangle = AddHole(*view, "ui/hole_rectangle", "ui/glow_frame", 28, "ui/round_rect");
    view->rectangleMask = rectangle.mask;
    view->rectangleImage = rectangle.gleam;

    AddHand(*view);
    view->narrator = AddNarrator(root);
}

}  // namespace mm
