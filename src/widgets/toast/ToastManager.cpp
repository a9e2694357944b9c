/*
 * Shows short messages and uses their objects again. Dynamic takes an idle toast or builds one,
 * and SetText fills and activates it; its animation ends by handing it back to the queue. The
 * count of toasts on show switches the manager's object on for the first and off after the last.
 */
#include "widgets/toast/ToastManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "toolkit/singleton/Singleton.h"

namespace mm {

ToastDynamicText& ToastDynamicText::Create(ToastManager& owner) {
    manager = owner;
    return *this;
}

// Activation comes last, because it runs OnEnable and so starts the animation, by which time text
// and height must be set.
void ToastDynamicText::SetText(std::string_view value) {
    text->SetText(value);
    Rect().SetSizeDelta({Rect().SizeDelta().x, offsetHeight + text->PreferredHeight()});
    Node().SetAsLastSibling();
    Node().SetActive(true);
}

void ToastDynamicText::OnEnable() {
    constexpr float kRise = 250;
    auto& canvasGroup = Node().Get<CanvasGroup>();
    canvasGroup.alpha = 0;
    Rect().SetAnchoredPosition(vec2(0));
    Node().SetLocalScale(0);
    Sequence(*this)
        .Insert(0, tween::Fade(canvasGroup, 1, 0.15f))
        .Insert(0, tween::Scale(Node(), 1, 0.2f).SetEase(Ease::OutBack))
        .Insert(0.75f, tween::AnchoredPositionY(Rect(), kRise, 0.75f).SetEase(Ease::InSine))
        .Insert(1.2f, tween::Fade(canvasGroup, 0, 0.3f))
        .OnComplete([this] {
            Node().SetActive(false);
            manager->ReturnToPool(*this);
        });
}

void ToastManager::OnCreate() {
    InstanceOf<ToastManager>() = this;
}

// Switches the object off again when it comes up with nothing to show.
void ToastManager::OnEnable() {
    if (toastCount == 0) Node().SetActive(false);
}

void ToastManager::Dynamic(std::string_view text, AudioType audioType) {
    ToastManager& manager = *InstanceOf<ToastManager>();
    if (audioType == AudioType::NotEnough) manager.notEnoughCue.PlayAudioCue();
    GetDynamicText().SetText(text);
    // The count is raised before the object is activated; at 0, OnEnable would switch it straight
    // off again.
    if (manager.toastCount++ == 0) manager.Node().SetActive(true);
}

ToastDynamicText& ToastManager::GetDynamicText() {
    ToastManager& manager = *InstanceOf<ToastManager>();
    auto& idle = manager.toastDynamicPools;
    // A new toast is added inactive, so its fields are filled in before its first OnEnable.
    if (idle.empty())
        return manager.dynamicTextPrefab(manager.Node().AddChild("Toast", false)).Create(manager);
    ToastDynamicText& toast = *idle.front();
    idle.pop();
    return toast;
}

void ToastManager::ReturnToPool(ToastDynamicText& toast) {
    toastDynamicPools.emplace(toast);
    if (--toastCount == 0) Node().SetActive(false);
}

}  // namespace mm
