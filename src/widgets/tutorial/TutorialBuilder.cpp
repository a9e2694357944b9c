/*
 * Derives a focus step from a button's own size and picture, and passes a finished step to the
 * tutorial element as its active data.
 */
#include "widgets/tutorial/TutorialBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "flow/GameCommand.h"
#include "model/Elements.h"

namespace mm {

TutorialBuilder TutorialBuilder::ButtonFocus(const Selectable& button, float less) {
    // A button of 300 by 120 with less at 12 gives 288 by 108.
    const vec2 size = button.Rect().Size() - less;
    return RectangleFocus(button.Rect())
        .SetSprite(button.targetGraphic.As<Image>()->sprite)
        .FocusSize(size.x, size.y)
        .ClickSize(size.x, size.y);
}

void TutorialBuilder::Build() const {
    GameCommand::Add<GameTutorialElement>().ActiveData(step).Build();
}

}  // namespace mm
