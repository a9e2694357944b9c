/*
 * Shows short texts at places in the world, which pop up, travel, shrink, fade and vanish. Show
 * takes an idle entry or builds one, resets its age and poses it; Animate then ages the active
 * entries and poses them until their time is up. An active anchor is the mark of an entry in use,
 * so switching it off is all it takes to free the entry.
 */
#include "engine/render/FloatingTexts.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/render/Noise.h"
#include "engine/render/WorldCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace mm {
namespace {

constexpr int kOverEverything = 1000;
constexpr float kSettleSeconds = 0.2f;
// The last share of its time, in which a text shrinks a little and fades.
constexpr float kFadeShare = 0.25f;
constexpr float kFadedScale = 0.7f;

}  // namespace

Label& FloatingTexts::Show(vec3 position, std::string_view text, const FloatingTextStyle& style) {
    Noise& noise = Shared<CosmeticNoise>();
    Entry& entry = FreeEntry();
    entry.age = 0;
    entry.style = style;
    // The random shift goes into the entry's own copy of the style, so the path stays the same
    // from frame to frame.
    entry.style.travel += vec2(noise.Within({style.spread, 0}));
    entry.anchor->SetPosition(position).SetActive(true);
    entry.anchor->SetAsLastSibling();

    Label& label = *entry.label;
    label.SetText(text);
    label.fontSize = style.fontSize;
    label.outlineColor = style.outlineColor;
    label.Node().SetLocalRotation(Euler(0, 0, noise.Range(-style.tilt, style.tilt)));
    // Posed at once, or a reused label would keep the faded look of its last text until the next
    // Animate.
    Pose(entry);
    // The label stays with its entry and will carry another text after this one ends.
    return label;
}

Label& FloatingTexts::Show(vec3 position, int number, const FloatingTextStyle& style) {
    return Show(position, std::to_string(number), style);
}

void FloatingTexts::OnDisable() {
    // Frees the entries, so no text resumes halfway after the next enabling.
    for (const Entry& entry : entries)
        if (entry.anchor) entry.anchor->SetActive(false);
}

void FloatingTexts::Animate() {
    for (Entry& entry : entries) {
        if (!entry.anchor->IsActive()) continue;
        entry.age += entry.style.realTime ? Time::RealDelta() : Time::Delta();
        if (entry.age < entry.style.seconds)
            Pose(entry);
        else
            entry.anchor->SetActive(false);
    }
}

FloatingTexts::Entry& FloatingTexts::FreeEntry() {
    for (Entry& entry : entries)
        if (!entry.anchor->IsActive()) return entry;

    SceneObject& anchor = Node().AddChild("FloatingText");
    // With no canvas above it, the anchor gets a world canvas of its own.
    if (!Node().FindInParents<Canvas>())
        anchor.SetLocalScale(WorldCanvas::kUsualScale).Add<WorldCanvas>().sortingOrder = kOverEverything;
    auto& label = anchor.AddChild("Text").Add<Label>();
    label.outlineWidth = 0.12f;
    label.outlineDrop = 0.07f;
    return entries.emplace_back(anchor, label);
}

void FloatingTexts::Pose(const Entry& entry) {
    const FloatingTextStyle& style = entry.style;
    const float progress = entry.age / style.seconds;
    // Stays at 1 for the first three quarters, then falls to 0: at progress 0.9 it is 0.1 / 0.25 =
    // 0.4, for a scale factor of 0.82 and 40 percent of the alpha.
    const float left = Clamp01((1 - progress) / kFadeShare);
    // Measured in seconds, not as a share, so the pop takes equally long whatever the text's
    // duration.
    const float settled = Lerp(style.pop, 1.0f, Evaluate(Ease::OutBack, entry.age / kSettleSeconds));
    entry.label->Rect().SetAnchoredPosition(style.travel * Evaluate(style.ease, progress));
    entry.label->Node().SetLocalScale(settled * Lerp(kFadedScale, 1.0f, left));
    // Set anew from the style at each pose, so a colour given through the returned label does not
    // last.
    entry.label->color = style.color * Color(1, 1, 1, left);
}

}  // namespace mm
