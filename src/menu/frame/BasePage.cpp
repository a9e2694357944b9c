/*
 * Puts up a page's background and slides the page in over it.
 */
#include "menu/frame/BasePage.h"

#include "engine/tween/Tween.h"
#include "menu/frame/MainMenuBackground.h"

namespace mm {

void BasePage::MoveAnimation(bool fromRight) {
    background->SetBackground(gradient, backgroundValue);
    const float left = fromRight ? 1 : -1;
    // From the right they start at 1 and 2, a full width away.
    Rect().SetAnchors({left, 0}, {left + 1, 1});
    tween::Kill(Node());
    tween::Anchors(Rect(), {0, 0}, {1, 1}, kSlideSeconds);
}

}  // namespace mm
