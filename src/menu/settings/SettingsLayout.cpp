/*
 * Builds the settings popup from top to bottom: two sound switches, two link buttons, the quit
 * button and the version. The switches work straight on the shared audio volumes and the links
 * call free functions, so the view itself handles just closing, quitting and the taps on the
 * version.
 */
#include "engine/core/Shared.h"
#include "menu/settings/Links.h"
#include "menu/settings/PopupSettingView.h"
#include "model/Elements.h"
#include "toolkit/audio/AudioChannels.h"
#include "widgets/buttons/SwitchButtons.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

constexpr float kLineWidth = 800;

// The volume is passed by reference to the switch, which so acts on the shared channel and not on
// a copy.
void AddSwitchLine(SceneObject& parent, const std::string& name, Sprite icon, ScriptableEventFloat& volume) {
    auto line = theme::Panel(parent, "ui/panel_inset").Size(kLineWidth, 150);
    theme::Icon(line, icon, 96).At(at::Left, 36, 0);
    theme::Text(line, name, theme::kHeading).At(at::Left, 160, 0);
    AddAudioSwitch(line, name, volume).At(at::Right, -32, 0);
}

// The version, which gives no sign of counting taps.
void AddVersion(SceneObject& parent, PopupSettingView& view) {
    auto spot = theme::Group(parent, "Version").Size(420, theme::kTouchSize / 2);
    // Left empty here; the view writes the version when it becomes active.
    view.version = theme::Text(spot, "", theme::kNote);
    auto& button = spot.Add<ExButton>();
    button.transition = Selectable::Transition::None;
    // With no wait between clicks, quick taps in a row all get through to be counted.
    button.timeIntervalBetweenEachClick = 0;
    button.onClick.Subscribe(view, &PopupSettingView::OnClickEditor);
}

}  // namespace

void BuildPopupSetting(SceneObject& root) {
    auto view = theme::View<PopupSettingView, PopupSettingElement>(root);
    auto panel = theme::Popup(view, "Settings").OnClose(*view, &PopupSettingView::ReleaseCanvas);
    AddSwitchLine(panel, "Music", "icons/music", Shared<AudioChannels>().musicVolume);
    AddSwitchLine(panel, "Sound", "icons/sound", Shared<AudioChannels>().sfxVolume);

    // Two such buttons and one gap add up to the 800 of the other lines.
    constexpr float kHalf = (kLineWidth - theme::kGap) / 2;
    auto links = theme::Row(panel);
    theme::Button(links, "Privacy", "Privacy", theme::Plain).Width(kHalf).OnClick(*view, Links::OpenPolicy);
    theme::Button(links, "Rate", "Rate us", theme::Gold).Width(kHalf).OnClick(*view, Links::OpenStorePage);
    theme::Button(panel, "Quit", "Quit game", theme::Danger)
        .Width(kLineWidth)
        .OnClick(*view, &PopupSettingView::OnClickQuitGame);
    AddVersion(panel, *view);
    theme::PopIn(*view, panel.Node());
}

}  // namespace mm
