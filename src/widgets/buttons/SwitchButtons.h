#pragma once

#include <string>

#include "toolkit/channels/ScriptableEvent.h"
#include "widgets/theme/Piece.h"

namespace mm {

// An on/off button that shows one of two sprites.
class SwitchSpriteButton : public ExButton {
public:
    Sprite enableSprite;
    Sprite disableSprite;
    Ref<Image> graphic;

    void UpdateView();
    void Click();

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual bool IsEnable() const = 0;
    virtual void SetEnable(bool value) = 0;
};

// Turns one of the volumes on or off. The preferences hold its state.
class SettingAudioButton final : public SwitchSpriteButton {
public:
    std::string prefKey;
    Ref<ScriptableEventFloat> changeSFXVolume;

private:
    bool IsEnable() const override;
    void SetEnable(bool value) override;
};

// The switch for one volume of Shared<AudioChannels>().
theme::Piece<SettingAudioButton> AddAudioSwitch(SceneObject& parent, std::string name,
                                                ScriptableEventFloat& volume);

}  // namespace mm
