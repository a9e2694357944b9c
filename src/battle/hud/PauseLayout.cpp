/*
 * Builds the pause popup: a switch row each for music and sound, a note on what leaving costs, and
 * the two buttons. The rows work on the shared volume channels directly, so PopupPauseView has no
 * part in them. The buttons call the view, which either surrenders the battle or closes.
 */
#include "battle/hud/PopupPauseView.h"
#include "engine/core/Shared.h"
#include "model/Elements.h"
#include "toolkit/audio/AudioChannels.h"
#include "widgets/buttons/SwitchButtons.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

constexpr float kRowWidth = 780;

// The channel is passed by reference, so the switch acts on the shared volume itself.
void AddVolumeRow(SceneObject& panel, const char* name, Sprite icon, ScriptableEventFloat& volume) {
    auto row = theme::Panel(panel, "ui/panel_inset").Size(kRowWidth, 140);
    theme::Icon(row, icon, 88).At(at::Left, 32, 0);
    theme::Text(row, name, theme::kHeading).At(at::Left, 144, 0);
    AddAudioSwitch(row, name, volume).At(at::Right, -28, 0);
}

}  // namespace

void BuildPopupPause(SceneObject& root) {
    auto view = theme::View<PopupPauseView, PopupPauseElement>(root);
    auto panel = theme::Popup(view, "Paused");
    AddVolumeRow(panel, "Music", "icons/music", Shared<AudioChannels>().musicVolume);
    AddVolumeRow(panel, "Sound", "icons/sound", Shared<AudioChannels>().sfxVolume);
    theme::Text(panel, "If you leave now, this battle pays no rewards.", theme::kNote);

    auto buttons = theme::Row(panel);
    theme::Button(buttons, "Leave", "Leave", theme::Danger)
        .Size(316, 150)
        .OnClick(*view, &PopupPauseView::LeaveLevel);
    // Closing is enough to resume, since UIInGameView listens for the release of this popup and
    // restarts the time.
    theme::Button(buttons, "Close", "Resume").Size(440, 150).OnClick(*view, &PopupPauseView::ReleaseCanvas);
    theme::PopIn(*view, panel.Node());
}

}  // namespace mm
