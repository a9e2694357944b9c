/*
 * Builds the screens for victory, defeat and the offer to revive. The first two share
 * AddEndScreen, which takes its words, pictures, colours and sound from a Mood and stores the
 * widgets in the view's fields. The results are not known here; the views write them into those
 * labels and cells when they open. Siblings draw in order, so what is made later covers what was
 * made earlier.
 */
#include "battle/ending/UIEndGameView.h"
#include "battle/ending/UIReviveView.h"
#include "engine/particles/UIParticle.h"
#include "widgets/counters/ResourceCounter.h"
#include "widgets/theme/Ornaments.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

using theme::kGap;

// All that differs between the looks of victory and defeat.
struct Mood {
    const char* title;
    Sprite picture;
    Sprite ribbon;
    Color backdrop;
    Color light;
    const char* sound;
};

void AddTitle(UIEndGameView& view, SceneObject& screen, const Mood& mood) {
    auto title = theme::Group(screen, "Title");
    view.titleRectTransform = title;
    theme::Rays(title, 1000, mood.light).At(0, 150);
    // No larger, or it would reach into the notch of a short screen.
    auto emblem = theme::Group(title, "Emblem").At(0, 152).Scale(0.9f);
    theme::Breathe(theme::Picture(emblem, mood.picture), 0.04f, 1.2f);
    theme::Ribbon(title, mood.title, mood.ribbon).Scale(1.15f).At(0, -70).FontSize(76);
}

// One after the other, in the order of their making.
void PopCells(SceneObject& grid, float t) {
    // Each cell grows during 0.45 of the whole time, and the starts are spread over the other
    // 0.55. With four cells, the first runs from 0 to 0.45, the second starts at 0.1375, and the
    // last runs from 0.4125 to 0.8625, so all are at full size before t reaches 1.
    constexpr float kShareOfOne = 0.45f;
    const auto count = static_cast<float>(grid.ChildCount());
    for (float index = 0; const auto& cell : grid.Children()) {
        const float own = Clamp01((t - (1 - kShareOfOne) * index++ / count) / kShareOfOne);
        cell->SetLocalScale(Evaluate(Ease::OutBack, own));
    }
}

// Returns the line of text above the rewards.
Label& AddEndScreen(UIEndGameView& view, SceneObject& screen, const Mood& mood) {
    view.totalCanvasGroup = theme::Place(view.Node()).Fader();
    theme::Backdrop(screen, mood.backdrop);
    AddTitle(view, screen, mood);
    view.tapToClose = AddTapToContinue(screen).OnClick(view, &UIEndGameView::OnClick_Next);
    view.tapToClose->maxClickCount = 1;

    // Hidden until the title has landed. OnShow then activates this object, which also carries the
    // start animation.
    auto body = theme::Group(screen, "Body").Hidden();
    auto line = theme::Text(body, "", theme::kHeading).At(0, 260);
    auto panel = theme::Column(body, 14).Padding({30, 24, 30, 44}).At(0, -100);
    theme::Picture(panel, "ui/panel").Floating().Fill();
    theme::Text(panel, "Rewards", {48, theme::kGold});
    // Five columns are just a start: CreateCells sets the number again once it knows how many
    // cells there are.
    auto grid = theme::Grid(panel, 5, vec2(180), vec2(14));
    auto x2 = theme::Button(body, "DoubleRewards", "<sprite=1> Rewards x2", theme::AdOffer)
                  .Size(520, 156)
                  .At(0, -500);
    view.itemContainer = grid;
    view.itemPrefab = BuildItemReward;
    view.buttonX2 = x2.OnClick(view, &UIEndGameView::OnClick_RewardX2);

    // The grid's step runs linearly because PopCells eases each cell by itself. The lambda holds a
    // copy of the grid's handle, since it runs after this function has returned.
    view.startAnimation = body.Add<TweenPlayer>()
                              .AddFade(body.Fader(), 0, 1, {0.2f})
                              .Add(grid.Node(), [grid](float t) { PopCells(grid, t); }, {0.6f, Ease::Linear})
                              .AddScale(x2.Node(), 0, 1, {0.3f, Ease::OutBack, 0.45f});
    // Tied to the forward run, because OnHide plays the same animation backward and by then hides
    // the tap area.
    view.startAnimation->onForwardArrived.Subscribe(view, [&view] { view.tapToClose->ShowFade(true); });
    view.startAudio = AudioCue(mood.sound);

    // The counters to which the coins and the experience fly when the screen closes.
    AddResourceCounter(screen, ResourcesType::Exp).At(at::TopLeft, 2 * kGap, -2 * kGap);
    AddResourceCounter(screen, ResourcesType::Coin).At(at::TopRight, -kGap, -2 * kGap);
    return *line;
}

}  // namespace

void BuildWinView(SceneObject& root) {
    auto view = theme::View<UIWinGameView, RPGWinGameElement>(root);
    view->chapterText = AddEndScreen(
        *view, view,
        {"Victory", "pictures/victory", "ui/ribbon_gold", Rgb(0x171b45, 0.95f), Rgb(0xffc93c, 0.6f), "win"});
    // Behind the words and numbers that it would hide.
    SceneObject& confetti = theme::Group(view, "Confetti").At(0, 600);
    // Taking the title's place among the siblings puts the confetti above the backdrop, made
    // earlier, and below the title and all that follows.
    confetti.SetSiblingIndex(view->titleRectTransform->Node().SiblingIndex());
    AddUiEffect(confetti, "ui/confetti");
}

void BuildLoseView(SceneObject& root) {
    auto view = theme::View<UILoseGameView, RPGLoseGameElement>(root);
    view->waveCompletedText = AddEndScreen(
        *view, view,
        {"Defeat", "pictures/defeat", "ui/ribbon", Rgb(0x1c1230, 0.95f), Rgb(0xff5a5f, 0.25f), "lose"});
}

void BuildReviveView(SceneObject& root) {
    auto view = theme::View<UIReviveView, PopupReviveElement>(root);
    auto panel = theme::Popup(view, "Revive?");

    // Circles stacked from the back: a rim of 400, a pale track of 380, the gold fill of the same
    // size, and a dark disc of 296 over the middle. What stays visible of the fill is a ring (380
    // - 296) / 2 = 42 wide.
    auto clock = theme::Icon(panel, "ui/circle", 400).Tint(theme::kInk);
    theme::Icon(clock, "ui/circle", 380).Tint(theme::kPanelLight);
    view->fillImage = theme::Icon(clock, "ui/circle", 380).Shade(theme::kGold, Rgb(0xff8a2e));
    view->fillImage->fill = Image::Fill::CounterClockwise;
    theme::Icon(clock, "ui/circle", 296).Tint(theme::kInk);
    view->countDownText = theme::Text(clock, "", {200}).At(0, 6);
    theme::Breathe(theme::Icon(clock, "icons/revive", 170).Pin(at::BottomRight, -30, 50));

    theme::Text(panel, "Get back up with full health!");
    theme::Button(panel, "Revive", "<sprite=1> Revive", theme::AdOffer)
        .Size(560, 160)
        .Pulsing()
        .OnClick(*view, &UIReviveView::OnClickRevive);
    // Giving up calls the same method as the countdown does when it runs out.
    theme::Button(panel, "Leave", "Give up", theme::Plain)
        .Size(360, 120)
        .OnClick(*view, &UIReviveView::OnClickLeave)
        .Caption()
        .FontSize(44);
    theme::PopIn(*view, panel.Node());
}

}  // namespace mm
