#include "Voice.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace mm::synth {
namespace {

// A layer whose stages are as quick as a recipe may write them: a hard onset, a drop straight to the sustain,
// or no release at all.
TEST(Voice, ANoteStartsAndEndsInSilenceHoweverQuickItsEnvelope) {
    struct Case {
        const char* name;
        float Layer::* stage;
    };
    for (auto [name, stage] :
         {Case{"attack", &Layer::attack}, Case{"decay", &Layer::decay}, Case{"release", &Layer::release}}) {
        SCOPED_TRACE(name);
        Layer layer;
        layer.sustain = 0.5f;
        layer.*stage = 0;
        Channel played;
        PlayLayer(layer, {.start = 0, .length = 0.1, .frequency = 440}, played);

        ASSERT_TRUE(std::ranges::all_of(played, [](float sample) { return std::isfinite(sample); }));
        EXPECT_GT(std::ranges::max(played), 0.4f);
        EXPECT_EQ(played.front(), 0);
        EXPECT_NEAR(played.back(), 0, 1e-3);
        // A 440 Hz sine moves at most 0.063 from one sample to the next; a click moves further.
        float step = 0;
        for (std::size_t i = 1; i < played.size(); ++i)
            step = std::max(step, std::abs(played[i] - played[i - 1]));
        EXPECT_LT(step, 0.1f);
    }
}

}  // namespace
}  // namespace mm::synth
