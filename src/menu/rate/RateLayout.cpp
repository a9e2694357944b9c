/*
 * Builds the rating popup: picture, question, stars, and a foot with a hint and two buttons that
 * start hidden. A tapped star goes to the view, whose onRated event locks the row and plays a
 * sound, and whose clip calls back into the view to change the texts. The object names matter,
 * because the clip looks them up.
 */
#include "engine/particles/UIParticle.h"
#include "menu/rate/PopupRateView.h"
#include "model/Elements.h"
#include "toolkit/audio/AudioCue.h"
#include "widgets/theme/Ornaments.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

void AddStars(SceneObject& parent, PopupRateView& view) {
    auto tray = theme::Panel(parent, "ui/panel_light").At(at::Bottom, 0, 220).Size(820, 190);
    auto row = theme::Row(tray, 8).Named("Stars").At(0, 6);
    for (int value = 1; auto& star : view.stars) {
        // The handler copies the value, since the loop goes on to change it; the buttons become
        // Star1 to Star5 and send 1 to 5.
        auto button =
            theme::Touch(row, "Star" + std::to_string(value)).Size(144).OnClick(view, [&view, value] {
                view.OnClickStar(value);
            });
        star = theme::Toggle(button, "icons/star", "icons/star_empty").Size(136);
        star->IsOn(false);
        ++value;
    }
    // Turning off raycasts on the row's fader stops touches on all the stars at once, without
    // disabling each button.
    view.onRated.Subscribe(view, [&touches = row.Fader()] {
        touches.blocksRaycasts = false;
        AudioCue("star").PlayAudioCue();
    });
}

}  // namespace

// The clips find the objects that they move by name.
void BuildPopupRate(SceneObject& root) {
    auto view = theme::View<PopupRateView, PopupRateElement>(root);
    auto panel = theme::Popup(view, "RATE US", {theme::kPopupWidth, 1060})
                     .OnClose(*view, &PopupRateView::ReleaseCanvas);
    view->title = panel.title;

    // The rays, the owl and the sparkles share one centre, 290 below the top, and are stacked in
    // the order they are made.
    theme::Rays(panel, 520, Rgb(0xffc93c, 0.6f)).Pin(at::Top, 0, -290);
    theme::Picture(panel, "pictures/narrator").Named("Owl").Pin(at::Top, 0, -290).Size(320, 338);
    AddUiEffect(theme::Group(panel, "Sparkles").Pin(at::Top, 0, -290).Hidden(), "ui/twinkle");
    view->content = theme::Text(panel, "Are you enjoying Marblemarch?", {52})
                        .Named("Message")
                        .Wrap()
                        .Pin(at::Top, 0, -556)
                        .Size(800, 140);
    AddStars(panel, *view);

    auto foot = theme::Group(panel, "Foot").Pin(at::Bottom, 0, 124);
    theme::Text(foot, "Tap a star to rate", theme::kNote).FontSize(44).Named("Hint");
    theme::Button(foot, "Review", "Write a review")
        .Width(520)
        .Hidden()
        .OnClick(*view, &PopupRateView::RateAndReview);
    theme::Button(foot, "Done", "OK", theme::Plain).Hidden().OnClick(*view, &PopupRateView::ReleaseCanvas);

    view->popupAnimation = panel.Add<ClipPlayer>("menu/rate");
    // The clip raises this event at the moment when the texts can be swapped; its name must match
    // the clip's.
    view->popupAnimation->On("OnChangeView").Subscribe(*view, &PopupRateView::OnChangeView);
    theme::PopIn(*view, panel.Node());
}

}  // namespace mm
