/*
 * Tests the loading overlays: how the progress bar and the fade move over time, and how an add
 * waits for its overlay. Notes from callbacks show the order, and the kept slider and fade group
 * show the values.
 */
#include "flow/FlowTest.h"

namespace mm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Overlays = FlowTest;

TEST_F(Overlays, TheBarEasesInRealTimeAndFadesOutInGameTime) {
    const Ref<ProgressLoading> progress = GameCommand::ShowProgress();
    progress->OnCompleted([&] { notes.push_back("done"); });
    progress->targetProgress = 0.5f;
    Time::SetScale(0);
    RunSeconds(1);
    // With game time stopped, one real second brings the bar to 0.6 of its target of 0.5, which is
    // 0.3.
    EXPECT_NEAR(bar->Value(), 0.5f * 0.6f, 0.01f);

    progress->targetProgress = 1;
    RunFrames(2);
    EXPECT_EQ(bar->Value(), 1);
    // The bar is full, but the fade-out needs game time, so nothing completes at scale 0.
    EXPECT_THAT(Settle(), IsEmpty());

    Time::SetScale(1);
    RunSeconds(0.2);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(progress->IsLive());
}

TEST_F(Overlays, AFadeSwitchedOnAndOffAtOnceStillFadesInFully) {
    const auto noteAlpha = [&] { notes.push_back(fmt::format("{}", fade->alpha)); };
    GameCommand::LoadingOn(LoadingType::Fade)->OnCompleted(noteAlpha);
    GameCommand::LoadingOff(LoadingType::Fade)->OnCompleted(noteAlpha);
    // Both calls come in the same frame, yet the fade reaches 1 before it goes back to 0.
    EXPECT_THAT(Settle(), ElementsAre("1", "0"));
    EXPECT_FALSE(LoadingController::IsShow());
}

TEST_F(Overlays, AnAddLoadsOnceItsOverlayHasShownAndThenHidesIt) {
    GameCommand::Add<Page>().LoadingID(static_cast<int>(LoadingType::Fade)).Build();
    // The fade is still coming in, so the page must not be active yet.
    RunSeconds(0.25);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(Settle(), ElementsAre("Page active"));
    EXPECT_FALSE(LoadingController::IsShow());
}

TEST_F(Overlays, AnUnknownIdIsAnError) {
    EXPECT_FALSE(LoadingController::LoadingOn(4));
    EXPECT_THAT(TakeErrors(), ElementsAre("Routemark: Loading controller not exits id 4"));
}

}  // namespace
}  // namespace mm
