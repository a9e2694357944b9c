/*
 * Shows a hero's model in a page and lets a drag turn it. AddHeroPreview builds the backdrop, the
 * pedestal and the model view with an empty stand; CreateHero then puts a model on that stand, and
 * OnDrag turns whichever model is there.
 */
#include "menu/preview/HeroUIGraphic.h"

#include "engine/core/Shared.h"
#include "engine/render/ModelView.h"
#include "model/hero/HeroInfo.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

constexpr float kStartYaw = 140;
constexpr float kDegreesPerPixel = -0.35f;

void MoveToLayer(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children())
        MoveToLayer(*child, layer);
}

}  // namespace

bool HeroUIGraphic::CreateHero(HeroInfo& hero) {
    if (heroInfo.Get() == &hero) return false;
    heroInfo = hero;
    // Deactivating the old model first takes it out of sight at once, whenever its destruction
    // takes effect.
    if (graphicHero) {
        graphicHero->SetActive(false);
        graphicHero->Destroy();
    }
    graphicHero = Shared<AssetStore>().Instantiate(hero.graphic, *heroTransform, false);
    graphicHero->SetLocalRotation(Euler(0, kStartYaw, 0));
    MoveToLayer(*graphicHero, heroTransform->Layer());
    graphicHero->SetActive(true);
    return true;
}

HeroInfo& HeroUIGraphic::Info() const {
    return *heroInfo;
}

void HeroUIGraphic::OnDrag(const PointerEvent& pointer) {
    if (!lastPointerPosition || !graphicHero) return;
    // A move of 100 pixels to the right gives -35 degrees. The last position advances with each
    // event, so each adds just its own step.
    const float degrees = (pointer.position.x - lastPointerPosition->x) * kDegreesPerPixel;
    graphicHero->SetLocalRotation(Euler(0, degrees, 0) * graphicHero->LocalRotation());
    lastPointerPosition = pointer.position;
}

theme::Piece<HeroUIGraphic> AddHeroPreview(SceneObject& parent) {
    // Shares of the height: the pedestal's, and that of its top, where the feet are.
    constexpr float kPedestal = 0.26f, kFeet = 0.185f;
    constexpr float kViewHeight = 2.55f;

    auto area = theme::Solid(parent, kClear).Named("HeroPreview").Blocking();
    theme::Picture(area, "ui/glow").Fill({-60, -20}).Tint(theme::kCream).Alpha(0.6f);
    theme::Picture(area, "pictures/pedestal").Fill({-100, 0})->Rect().SetAnchorMax({1, kPedestal});

    auto& view = theme::Group(area, "Model").Fill().Add<ModelView>();
    view.viewHeight = kViewHeight;
    // Aims the view so that height 0, the feet, lands on the pedestal's top: the centre is at
    // 0.315 * 2.55 = 0.80, the lower edge at 0.80 - 1.275 = -0.47, and 0.47 is 0.185 of the
    // height.
    view.focus = {0, (0.5f - kFeet) * kViewHeight, 0};

    auto& preview = area.Add<HeroUIGraphic>();
    preview.heroTransform = view.Stand().AddChild("Hero");
    return preview;
}

}  // namespace mm
