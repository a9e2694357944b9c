#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "menu/heroes/HeroProgress.h"
#include "toolkit/layout/ExAnimatedLayout.h"

namespace mm {

// What a hero's cell asks of its page.
class IHeroPageItemHandle {
public:
    // Shows the hero in the panel, and with `isUse` marks it as the one in use.
    virtual void LoadInfo(HeroInfo& hero, bool isUse) = 0;
    virtual void Selected(int heroId) = 0;

protected:
    ~IHeroPageItemHandle() = default;
};

// A hero's cell. Selected, it unfolds a frame that may hold a button.
class HeroPageItem final : public ExAnimatedLayoutChild {
public:
    Ref<Label> nameText;
    Ref<Image> avatar;
    Ref<Image> pieceImage;
    Ref<Label> pieceAmount;
    Ref<Slider> pieceSlider;
    Ref<SceneObject> lockView, lockView2;
    Ref<SceneObject> equipView;
    Ref<SceneObject> dotNotification;
    Ref<RectTransform> activeView;
    Ref<SceneObject> activeButton;
    Ref<Label> buttonActiveText;

    void Load(HeroInfo& hero, Ref<IHeroPageItemHandle> page);
    // Reads the hero's star and pieces from the save again.
    void Refresh();
    HeroInfo& Info() const { return *heroInfo; }
    // Heroes keep the order in which they load.
    int SortValue() const override { return 0; }

    // Selecting an unfolded cell folds it.
    void Selected(bool isSelected);
    void ForceSelected() { SetUnfolded(true); }

    void SetIsUse(bool isUse) { equipView->SetActive(isUse); }
    bool IsEquip() const { return equipView->IsActive(); }

    void OnClick() { handle->Selected(heroInfo->id); }
    void OnClickActiveButton();

private:
    void OnEnable() override;
    bool IsUnfolded() const { return activeView->Node().IsActive(); }
    void SetUnfolded(bool isUnfolded);
    void SetActiveSize();
    std::optional<std::string> ButtonText() const;

    Ref<IHeroPageItemHandle> handle;
    Ref<HeroInfo> heroInfo;
    HeroProgress progress;
};

// Pops its object in whenever that is shown.
class HeroItemActiveAnimation final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mm
