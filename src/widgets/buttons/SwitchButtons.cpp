/*
 * Flips a switch with each click and shows the matching sprite; the audio kind keeps its state as
 * a volume of 0 or 1. Click writes through SetEnable, and UpdateView then reads the state back
 * through IsEnable.
 */
#include "widgets/buttons/SwitchButtons.h"

#include "engine/prefs/Preferences.h"
#include "widgets/theme/Theme.h"

namespace mm {

void SwitchSpriteButton::OnCreate() {
    ExButton::OnCreate();
    onClick.Subscribe(*this, &SwitchSpriteButton::Click);
}

void SwitchSpriteButton::OnEnable() {
    ExButton::OnEnable();
    UpdateView();
}

void SwitchSpriteButton::UpdateView() {
    if (graphic) graphic->sprite = IsEnable() ? enableSprite : disableSprite;
}

void SwitchSpriteButton::Click() {
    SetEnable(!IsEnable());
    UpdateView();
}

bool SettingAudioButton::IsEnable() const {
    // A key that was never stored counts as on, while 0.5 would read as off.
    return Prefs().GetFloat(prefKey, 1) >= 1;
}

void SettingAudioButton::SetEnable(bool value) {
    const float volume = value ? 1 : 0;
    // Stored before the event, so a listener that reads the preference finds the new value.
    Prefs().SetFloat(prefKey, volume);
    changeSFXVolume->RaiseEvent(volume);
}

theme::Piece<SettingAudioButton> AddAudioSwitch(SceneObject& parent, std::string name,
                                                ScriptableEventFloat& volume) {
    auto button = theme::Touch<SettingAudioButton>(parent, std::move(name), "ui/switch_on")
                      .Size(200, theme::kTouchSize);
    button->graphic = button.Face();
    button->enableSprite = "ui/switch_on";
    button->disableSprite = "ui/switch_off";
    // The channel's name is the key, so renaming a channel loses its saved state.
    button->prefKey = volume.name;
    button->changeSFXVolume = volume;
    // Comes after prefKey and the sprites, which it reads.
    button->UpdateView();
    return button;
}

}  // namespace mm
