/*
 * Builds the view that lies over the battle and connects its parts to the components that drive
 * them. BuildInGameView creates the view, gives it its channels, and stores the nodes returned by
 * the helpers in the fields that UIInGameView switches on and off. The boss warning takes another
 * way: it is handed to WaveGUI, which starts it by activating it. The speed button, the ball
 * counter and the pause button carry their own wiring and need nothing more from the builder.
 */
#include "battle/arena/RPGMapGraphicMove.h"
#include "battle/cardview/UICardView.h"
#include "battle/hud/UIInGameView.h"
#include "battle/hud/UITimeScaleButton.h"
#include "battle/hud/WaveGUI.h"
#include "engine/core/Shared.h"
#include "engine/tween/TweenPlayer.h"
#include "minigame/MiniGameManager.h"
#include "model/Elements.h"
#include "model/chapter/ChapterData.h"
#include "toolkit/audio/AudioCueComponents.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

using theme::kGap;

// A band that sweeps in from the right, throbs and sweeps out to the left.
SceneObject& AddBossWarning(SceneObject& parent) {
    constexpr float kSeconds = 1.7f, kSweep = 900;
    auto warning = theme::Group(parent, "BossWarning").Hidden().Size(1600, 250).At(0, 430);
    auto band = theme::Solid(warning, kWhite).Fill().Shade(Rgb(0xe5323f, 0.92f), Rgb(0x7d1230, 0.92f));
    for (const vec2 edge : {at::Top, at::Bottom})
        theme::Pattern(band, "ui/hazard").Dock(edge, 36);
    auto words = theme::Row(warning, 36);
    theme::Icon(words, "icons/boss", 150);
    theme::Text(words, "BOSS", {150, theme::kGold});
    theme::Icon(words, "icons/boss", 150);

    // The band's height over the run: it opens fully in the first tenth, 0.17 of 1.7 seconds, and
    // closes in the last.
    const Curve opening{{0, 0, 12}, {0.1f, 1}, {0.9f, 1}, {1, 0, -12}};
    // Multiplied by kSweep, this brings the words from 900 to 27 in the first 16% of the time,
    // lets them drift slowly to -27 until 84%, and then throws them out to -900. The slow middle
    // part is what leaves time to read them.
    const Curve sweep{{0, 1, -12}, {0.16f, 0.03f, -0.09f}, {0.84f, -0.03f, -0.09f}, {1, -1, -12}};
    auto& player = warning.Add<TweenPlayer>();
    player.Add(band.Node(),
               [=](float t) {
                   // Only the vertical scale changes, so the band opens and shuts like a slit
                   // while the words travel across it.
                   band.Node().SetLocalScale({1, opening.Evaluate(t), 1});
                   // The sine runs through 8 * pi, which is four full throbs of 5% either way.
                   words.Node()
                       .SetLocalPosition({kSweep * sweep.Evaluate(t), 0, 0})
                       .SetLocalScale(1 + 0.05f * std::sin(8 * kPi * t));
               },
               {kSeconds, Ease::Linear});
    // Activating the node is all it takes to run the warning. The node must be switched off again
    // at the end, as below, or the next activation would change nothing and neither the tween nor
    // the siren would start.
    player.playOnEnable = true;
    player.onForwardArrived.Subscribe(warning.Node(), [&node = warning.Node()] { node.SetActive(false); });
    auto& siren = warning.Add<AudioCueBehaviour>();
    siren.m_AudioCue = AudioCue("boss_warning");
    siren.m_PlayOnEnable = true;
    return warning;
}

SceneObject& AddWaveDisplay(SceneObject& parent) {
    auto display = theme::Group(parent, "Waves").Size(400, 130).At(at::Top, -24, -kGap + 6);
    auto& waves = display.Add<WaveGUI>();
    waves.waveText = theme::Text(display, "", theme::kHeading).At(at::Top);
    auto bar = theme::Bar(display, theme::kGold).Size(400, 38).Pin(at::Bottom, 0, 28);
    waves.slider = bar;

    SceneObject& backs = theme::Group(bar, "MarkerBacks");
    SceneObject& fills = theme::Group(bar, "MarkerFills");
    // WaveGUI finds a back by its child index, so this group may hold nothing but the backs, in
    // the order of fillPoints.
    waves.backgroundPointContainer = backs;
    // All the markers are made once, hidden, for the largest wave there can be. SetGraphic then
    // shows as many as the current wave needs.
    for (int i = 0; i < EnemyWave::kMostMatches; ++i) {
        auto back = theme::Icon(backs, "ui/circle", 54).Tint(theme::kInk).Hidden();
        // The lighter disc is a child of the back, not of the group, so it doesn't shift the child
        // indexes and is shown and hidden with its back.
        theme::Icon(back, "ui/circle", 42).Tint(theme::kPanelLight);
        auto fill = theme::Icon(fills, "ui/circle", 42).Tint(theme::kGo).Hidden();
        // With this fill, fillAmount draws the marker as a growing pie: 0.25 shows a quarter.
        fill->fill = Image::Fill::Clockwise;
        waves.fillPoints.push_back(fill);
    }
    waves.gameIcon = theme::Icon(bar, "icons/ball", 72).Pin(at::Right);
    waves.bossIcon = theme::Icon(bar, "icons/boss", 96).Pin(at::Right, 0, 6).Hidden();
    // The warning hangs from the parent and not from the display, so its place is measured on the
    // whole view and hiding the display doesn't hide it.
    waves.bossWaves = AddBossWarning(parent);
    return display;
}

SceneObject& AddSpeedButton(SceneObject& parent) {
    auto button = theme::Touch<UITimeScaleButton>(parent, "Speed", theme::FaceOf(theme::AdOffer))
                      .Size(236, 116)
                      .At(at::TopLeft, kGap, -176);
    auto icon = theme::Icon(button, "icons/speed", 64).Pin(at::Left, 52, 12);
    theme::Text(icon, "x2", {34, theme::kGold}).Pin(at::BottomRight, -10, 6);
    // Left empty here, because UITimeScaleButton writes the offer or the countdown into it.
    button->text = theme::Text(button, "", theme::kHeading).Fill({102, 4, 20, 18});
    button.OnClick(*button, &UITimeScaleButton::OnClickAds);
    return button.Node();
}

void AddBallCounter(SceneObject& parent) {
    auto counter = theme::Pill(parent, "icons/ball", "0").Size(216, 76).At(at::TopRight, -kGap, -46);
    counter->fontSize = 50;
    // UIBallCountText looks for the Label on its own node, so it has to be added to the label's
    // node and not to a parent.
    counter->Node().Add<UIBallCountText>();
    auto& bump = counter.Add<TweenPlayer>().AddScale(*counter.Node().FindChild("Icon"), 1.2f, 1, {0.15f});
    // The channel that rewrites the number also plays the icon's bump, so the two go together.
    Shared<CardEconomicController>().InGameBall_Channel.Subscribe(bump, &TweenPlayer::ForcePlay);
}

// A hand that slides to and fro between two arrows.
SceneObject& AddDropHint(SceneObject& parent) {
    // The track is 2 * 210 + 220 = 640 wide, so the hand turns 110 from either end, just inside
    // the arrows, which take up the outer 84.
    constexpr float kReach = 210, kHandHeight = -120;
    auto hint = theme::Picture(parent, "ui/panel_cream").Named("Hint").Hidden().Size(760, 240).At(0, -490);
    auto track = theme::Picture(hint, "ui/pill").Size(2 * kReach + 220, 88).At(0, -36);
    track->borderFollowsHeight = true;
    theme::Icon(track, "icons/arrow_left", 64).At(at::Left, 20, 0);
    theme::Icon(track, "icons/arrow_right", 64).At(at::Right, -20, 0);
    theme::Text(hint, "Touch and drag to drop the balls", {48, theme::kInk, false}).At(0, 62);
    auto hand = theme::Icon(hint, "icons/hand", 190).At(-kReach, kHandHeight);
    // The hand starts at -kReach, where it was placed above, and both ends share one height, so it
    // moves only sideways, one second each way.
    tween::AnchoredPosition(hand.Node().Rect(), {kReach, kHandHeight}, 1)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    return hint;
}

}  // namespace

void BuildInGameView(SceneObject& root) {
    auto view = theme::View<UIInGameView, InGameElement>(root);
    // UIInGameView::OnEnable listens to both channels without a null test, so they must be set
    // before the view is enabled.
    view->setUpView = Shared<ArenaChannels>().animationChangeStart;
    view->showTutorial = Shared<MiniGameChannels>().tutorial;
    view->waveGUI = AddWaveDisplay(view);
    view->timeScaleButton = AddSpeedButton(view);
    view->miniGameTutorial = AddDropHint(view);
    AddCardView(view);
    // These two stay above the card view's backdrop.
    AddBallCounter(view);
    theme::IconButton(view, "Pause", "icons/pause")
        .At(at::TopLeft, kGap, -kGap)
        .OnClick(*view, &UIInGameView::OnClick_Pause);
}

}  // namespace mm
