/*
 * Checks the text layer from two sides. The first tests feed marked-up strings to the parser, as
 * plain text and symbol by symbol. The later ones put such strings into a label in a 300 by 100
 * box and read back its measured size, shown font size, drawn quads and allocations.
 */
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "support/Allocations.h"
#include "support/UiTest.h"

namespace mm {
namespace {

TEST(RichText, ForgivesBrokenTagsAndKeepsWhatIsNoTag) {
    // A whole tag is dropped even when its partner is missing, and so is a sprite tag. Whatever
    // fails to parse stays as text: an unknown name, a colour of five digits, an empty size, a
    // negative sprite or a tag without its end. Plain also leaves a cut-off UTF-8 sequence as it
    // is.
    const std::pair<const char*, const char*> cases[]{{"<color=#ff621f>Stun!", "Stun!"},
                                                      {"5</color>/9</size>", "5/9"},
                                                      {"<sprite=1>+3 <sprite=0>", "+3 "},
                                                      {"a < b <b> c", "a < b <b> c"},
                                                      {"<color=#12345>x<size=>", "<color=#12345>x<size=>"},
                                                      {"<sprite=-1><color", "<sprite=-1><color"},
                                                      {"caf\xc3\xa9 \xe2\x80", "caf\xc3\xa9 \xe2\x80"}};
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(RichText::Plain(text), plain);
}

TEST(RichText, TagsNestAndBadBytesBecomeQuestionMarks) {
    RichText text("<color=red>a<color=#0f8><size=80>\xc3\xa9</color>\xff</size></color>\xc3");
    // Closing the colour while the later size is still open ends only the colour: the bad byte
    // after it is red again but still 80 in size. The last byte follows both closing tags and has
    // neither.
    const std::tuple<std::uint32_t, std::optional<Color>, std::optional<float>> expected[]{
        {'a', Rgb(0xff0000), {}}, {0xe9, Rgb(0x00ff88), 80}, {'?', Rgb(0xff0000), 80}, {'?', {}, {}}};
    for (const auto& symbol : expected) {
        const auto read = text.Next().value();
        EXPECT_EQ(std::tuple(read.code, read.color, read.size), symbol);
    }
    EXPECT_FALSE(text.Next());
}

struct Labels : UiTest {
    // Each quad has four vertices.
    size_t DrawnQuads() { return engine->Draw().vertices.size() / 4; }

    Label& label = AddBox(canvas, {{100, 500}, {400, 600}}).Add<Label>();
};

TEST_F(Labels, WrapAtBlanksAndReportTheSizeThatTheyNeed) {
    label.SetText("word");
    const vec2 word{label.PreferredWidth(), label.PreferredHeight()};

    label.wrap = true;
    label.SetText("word word\nword");
    // The preferred width is that of the longest line before wrapping, "word word", so it exceeds
    // two words by the blank.
    const float line = label.PreferredWidth();
    EXPECT_GT(line, 2 * word.x);
    // At exactly the preferred width only the line break splits the text. One unit less also
    // breaks at the blank, and a width of 1 still gives three lines because a word is never split.
    for (const auto [width, lines] : {std::pair{line, 2}, {line - 1, 3}, {1.0f, 3}}) {
        label.Rect().SetSize({width, 100});
        EXPECT_FLOAT_EQ(label.PreferredHeight(), static_cast<float>(lines) * word.y) << width;
    }
}

TEST_F(Labels, ShrinkJustEnoughToFitButNotBelowTheirLeastSize) {
    label.minFontSize = 10;
    label.SetText("A rather long line of text");
    const float width = label.Bounds().Size().x;
    EXPECT_LT(label.ShownFontSize(), label.fontSize);
    EXPECT_TRUE(width > 280 && width <= 300.1f) << width;

    label.SetText(std::string(500, 'm'));
    EXPECT_FLOAT_EQ(label.ShownFontSize(), 10);
    label.SetText("ok");
    EXPECT_FLOAT_EQ(label.ShownFontSize(), label.fontSize);
}

TEST_F(Labels, TypeOutCharactersAndPicturesOfTheirOwnSet) {
    label.SetText("<color=red>a b<sprite=1><sprite=7>c");
    // Without a sprite set only a, b and c are drawn, as a blank has no quad. With two sprites,
    // index 1 adds a quad and index 7 is skipped.
    EXPECT_EQ(DrawnQuads(), 3);
    label.SetInlineSprites({"", "icons/coin"});
    EXPECT_EQ(DrawnQuads(), 4);

    const Box whole = label.Bounds();
    // The blank counts as a character, so three of them show only a and b. The bounds stay those
    // of the whole text.
    label.maxVisibleCharacters = 3;
    EXPECT_EQ(DrawnQuads(), 2);
    EXPECT_EQ(label.Bounds(), whole);
}

TEST_F(Labels, TakeANewNumberWithoutAllocating) {
    // The first text and measurement stay outside the counted block, so that what they allocate is
    // not counted.
    label.SetText("1");
    label.PreferredWidth();
    EXPECT_EQ(AllocationsOf([&] {
                  label.SetText("-2147483648");
                  label.PreferredWidth();
              }),
              0);
}

}  // namespace
}  // namespace mm
