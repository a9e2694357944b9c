#include "widgets/tutorial/TutorialBuilder.h"

#include "flow/GameCommand.h"
#include "model/Elements.h"

namespace mm {

void TutorialBuilder::Build() const {
    GameCommand::Add<GameTutorialElement>().ActiveData(step).Build();
}

}  // namespace mm
