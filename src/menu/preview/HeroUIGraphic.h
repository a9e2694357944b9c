#pragma once

#include "engine/ui/Pointer.h"
#include "widgets/theme/Piece.h"

namespace mm {

class HeroInfo;

// A hero's model inside a page, which a drag turns.
class HeroUIGraphic final : public Component, public IDragHandler {
public:
    Ref<SceneObject> heroTransform;

    // False, and the model keeps its turn, when that hero is shown already.
    bool CreateHero(HeroInfo& hero);
    // Throws before the first CreateHero.
    HeroInfo& Info() const;
    void SetModelShown(bool isShown) { heroTransform->SetActive(isShown); }

    void OnBeginDrag(const PointerEvent& pointer) override { lastPointerPosition = pointer.position; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& /*pointer*/) override { lastPointerPosition.reset(); }

private:
    Ref<HeroInfo> heroInfo;
    Ref<SceneObject> graphicHero;
    // Only during a drag.
    std::optional<vec2> lastPointerPosition;
};

// The hero on a pedestal. Both grow with the height that the piece is given.
theme::Piece<HeroUIGraphic> AddHeroPreview(SceneObject& parent);

}  // namespace mm
