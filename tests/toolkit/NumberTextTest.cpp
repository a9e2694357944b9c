/*
 * Writes numbers into a label and into format strings and compares the resulting text. The cases
 * cover integer limits, the different treatment of floats and doubles, text too long to fit, and
 * the promise that writing to a label allocates no memory.
 */
#include <limits>

#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "toolkit/text/FormatNumber.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

struct NumberText : EngineTest {
    std::string Shown(auto... arguments) {
        IntegerText::SetText(label, arguments...);
        return std::string(label.Text());
    }

    Label& label = NewObject().Add<Label>();
};

TEST_F(NumberText, WritesIntegersOfEveryWidth) {
    EXPECT_EQ(Shown(0), "0");
    // A type of one byte must come out as a number and not as a character.
    EXPECT_EQ(Shown(std::int8_t{-45}), "-45");
    // The lowest int has no positive counterpart, so it cannot simply be negated before its digits
    // are written.
    EXPECT_EQ(Shown(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(Shown(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Shown(7, "x", "%"), "x7%");
}

TEST_F(NumberText, RoundsFloatsCutsDoublesAndDropsIdleZeros) {
    // Floats round to two decimals, trailing zeros go, and a value that rounds to zero loses its
    // sign.
    for (auto [number, text] : std::vector<std::pair<float, const char*>>{{12.5f, "12.5"},
                                                                          {0.36f, "0.36"},
                                                                          {7.77f, "7.77"},
                                                                          {1.999f, "2"},
                                                                          {100, "100"},
                                                                          {-0.5f, "-0.5"},
                                                                          {-0.001f, "0"},
                                                                          {-3.001f, "-3"},
                                                                          {1.05f, "1.05"}})
        EXPECT_EQ(Shown(number), text);
    EXPECT_EQ(Shown(1.999), "1.99");
    // The nearest double lies just below 0.29, so cutting it naively would show 0.28.
    EXPECT_EQ(Shown(0.29), "0.29");
    // With an explicit count of decimals a float is cut as well, giving 19 and not 20.
    EXPECT_EQ(Shown(19.9f, 0), "19");
    EXPECT_EQ(Shown(-0.9, 0), "0");
}

TEST_F(NumberText, CutsWhatDoesNotFit) {
    const std::string longPrefix(500, 'x');
    // The arguments are turned round on purpose: what is shown must be a beginning of the prefix,
    // so the digit and the suffix were cut off.
    EXPECT_THAT(longPrefix, testing::StartsWith(Shown(1, longPrefix, "%")));
    EXPECT_THAT(Shown(-std::numeric_limits<double>::max()), testing::StartsWith("-179769313486"));
    EXPECT_EQ(Shown(std::numeric_limits<double>::denorm_min(), 9), "0");
}

TEST_F(NumberText, AllocatesNothing) {
    EXPECT_EQ(AllocationsOf([&] {
                  IntegerText::SetText(label, std::numeric_limits<int>::min());
                  IntegerText::SetText(label, 1234.56f, "+", "%");
              }),
              0u);
}

TEST(FormatNumber, FillsItsPlaceholdersAndLeavesOtherBraces) {
    // In float this product comes out slightly above 15, which must not show.
    EXPECT_EQ(FormatNumber("+{0}%", 0.15f * 100), "+15%");
    // A format of 0 rounds to a whole number, and the percent sign multiplies by 100 first.
    // Placeholders without an argument and a lone brace stay as written.
    EXPECT_EQ(FormatNumber("{0} {0:0} {0:0%} {1} {", 1.25f), "1.25 1 125% {1} {");
}

}  // namespace
}  // namespace mm
