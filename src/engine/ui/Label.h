#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace mm {

// Text in its object's rectangle, with the tags of RichText. What does not fit sticks out.
class Label : public Graphic {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    float fontSize = 40;
    // Auto-size: above 0, text that does not fit the rectangle shrinks as far as this size.
    float minFontSize = 0;
    vec2 alignment = at::Center;
    bool wrap = false;
    float lineSpacing = 1;

    // In ems, and together 0.2 at most. The drop thickens the outline downward, as a shadow would.
    float outlineWidth = 0;
    float outlineDrop = 0;
    Color outlineColor = kBlack;

    // The characters after these keep their room but are not drawn.
    int maxVisibleCharacters = kAllCharacters;

    const std::string& Text() const { return text; }
    std::string PlainText() const;
    // Allocates only for a text longer than any before it, and never for a number.
    void SetText(std::string_view value);
    // The pictures that <sprite=N> counts through. A tag without one shows nothing.
    void SetInlineSprites(std::vector<Sprite> set);

    // At the full font size: the width without wrapping, and the height at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The font size after auto-sizing.
    float ShownFontSize() const;

    void Draw(Painter& painter) const override;
    // Around the text itself.
    Box Bounds() const override;
    std::optional<float> Measure(Axis axis) const override;

private:
    // All that the setting of the text depends on, beside the text.
    struct Conditions {
        float fontSize, minFontSize, lineSpacing;
        bool wrap;
        vec2 room;

        bool operator==(const Conditions&) const = default;
    };
    struct Setting {
        std::optional<Conditions> conditions;
        TextBlock block;
        vec2 preferredSize{0};
        float shrink = 1;
    };

    const Setting& Typeset() const;
    void ShrinkInto(vec2 room) const;
    Box TextBox() const;
    void DrawPieces(Painter& painter, bool asOutline) const;

    std::string text;
    std::vector<Sprite> inlineSprites;
    mutable Setting setting;
};

}  // namespace mm
