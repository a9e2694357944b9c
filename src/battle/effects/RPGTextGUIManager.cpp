#include "battle/effects/RPGTextGUIManager.h"

#include "engine/core/Time.h"
#include "engine/render/WorldCanvas.h"
#include "engine/ui/Label.h"

namespace mm {
namespace {

// Texts start clear of the health bar.
constexpr vec3 kDamageOffset{0, 0.35f, 0};
constexpr vec3 kWordsOffset{0, 0.42f, 0};
// Numbers take these ways in turn, as shares of their sideways travel, so that those of a flurry stay apart.
constexpr std::array kLanes{0.0f, -1.0f, 1.0f, -0.4f, 0.6f};
// Words count as together within this time and distance.
constexpr double kTogetherSeconds = 0.2;
constexpr float kTogetherDistance = 1;
constexpr int kMostLines = 6;
// From the middle of the arena, how far texts may reach on the narrowest screen.
constexpr float kReach = 2.55f;

}  // namespace

void RPGTextGUIManager::ShowDamage(vec3 position, float damage, bool isCritical) {
    Look& look = isCritical ? damageCriticalPrefab : damagePrefab;
    FloatingTextStyle style = look.style;
    style.travel.x *= kLanes[numbersShown++ % kLanes.size()];
    Show(position + kDamageOffset, std::to_string(ToInt(std::ceil(damage))), style);
    look.sound.PlayAudioCue();
}

void RPGTextGUIManager::GetBuffText(vec3 position, std::string_view text) {
    const bool isTogether = Time::Now() - lastTime < kTogetherSeconds &&
                            glm::distance(position, lastPosition) < kTogetherDistance;
    line = isTogether ? (line + 1) % kMostLines : 0;
    lastTime = Time::Now();
    lastPosition = position;

    const auto special = specialWords.find(text);
    Look& look = special == specialWords.end() ? buffPrefab : special->second;
    const float lineHeight = 1.2f * look.style.fontSize * WorldCanvas::kUsualScale;
    position += kWordsOffset + kUp * lineHeight * static_cast<float>(line);
    Show(position, text, look.style);
    look.sound.PlayAudioCue();
}

void RPGTextGUIManager::Show(vec3 position, std::string_view text, const FloatingTextStyle& style) const {
    const Label& label = display->Show(position, text, style);
    const float room = std::max(0.0f, kReach - label.PreferredWidth() / 2 * WorldCanvas::kUsualScale);
    const float drift = style.travel.x * WorldCanvas::kUsualScale;
    position.x = std::clamp(position.x + drift, -room, room) - drift;
    label.Node().Parent()->SetPosition(position);
}

}  // namespace mm
