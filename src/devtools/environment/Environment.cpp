/*
 * Draws the developer panel that sets the ads mode and the speeds of the RPG and the mini game,
 * and gives those speeds to whoever asks. The choices are read from the preferences when the
 * sections are built; the ads choice is stored at each change, the other two when the panel is
 * destroyed. Each section draws at a running y and pushes it down by the rows it used.
 */
#include "devtools/environment/Environment.h"

#include "ads/IAAController.h"
#include "devtools/DebugUtility.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "toolkit/singleton/Singleton.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

using namespace DebugStyles;

// In design units.
constexpr float kWidth = 250;
constexpr float kHeight = 700;
constexpr float kRowGap = 5;
constexpr float kSectionGap = 15;

// The running y stays unscaled, and only the returned rectangle goes through dSize. The exchange
// gives this row the old y and leaves the next row's in its place.
GuiRect NextRow(float& y) {
    return dSize({0, std::exchange(y, y + kRowHeight + kRowGap), kWidth, kRowHeight});
}

// A label and a button that steps through the enumerators. Returns whether it has stepped.
template <class E>
bool Chooser(Gui& gui, float& y, const std::string& label, E& value) {
    gui.Label(NextRow(y), label, LabelStyle());
    if (!gui.Button(NextRow(y), EnumName(value), ButtonStyle(), label + "Mode")) return false;
    // With three enumerators the step from 2 leads back to 0. They must count up from 0 without
    // gaps.
    value = static_cast<E>((static_cast<int>(value) + 1) % kEnumCount<E>);
    return true;
}

template <class E>
E StoredChoice(const std::string& key) {
    // A stored number out of range is pulled to the nearest enumerator: with three of them 7
    // becomes 2 and -1 becomes 0.
    return static_cast<E>(std::clamp(Prefs().GetInt(key), 0, kEnumCount<E> - 1));
}

}  // namespace

AdsEnvironment::AdsEnvironment() : adsType(StoredChoice<Type>(IAAController::kSkipAdsKey)) {}

void AdsEnvironment::OnGUI(Gui& gui, float& y) {
    if (!Chooser(gui, y, "Ads", adsType)) return;
    Save();
    Prefs().Save();
}

void AdsEnvironment::Save() const {
    Prefs().SetInt(IAAController::kSkipAdsKey, static_cast<int>(adsType));
}

// The other two members read key while they are initialised, so it must be declared before them in
// the class.
GamePlayEnvironment::GamePlayEnvironment(std::string name)
    : key(std::move(name)),
      environmentType(StoredChoice<Type>("Editor." + key)),
      speed(std::max(1.0f, Prefs().GetFloat("Editor." + key + "Speed", 1))) {}

void GamePlayEnvironment::OnGUI(Gui& gui, float& y) {
    Chooser(gui, y, key, environmentType);
    speed = Speed();
    if (environmentType != Type::Speed) return;

    const GuiRect row = NextRow(y);
    gui.Label(row, IntegerText::Characters(speed, {}, {}, /*precision=*/2).View(), LabelStyle());
    // The buttons are squares at the two ends of the row. A step is 1 and the floor is 1, so 1.5
    // goes down to 1.
    if (gui.Button({0, row.y, row.height, row.height}, "<", ButtonStyle(), key + "Slower"))
        speed = std::max(1.0f, speed - 1);
    if (gui.Button({row.width - row.height, row.y, row.height, row.height}, ">", ButtonStyle(),
                   key + "Faster"))
        speed += 1;
}

void GamePlayEnvironment::Save() const {
    Prefs().SetInt("Editor." + key, static_cast<int>(environmentType));
    Prefs().SetFloat("Editor." + key + "Speed", Speed());
}

void Environment::Initialization() {
    // Without developer mode no panel is made, and a repeated call adds no second one.
    if (!DebugUtility::IsDeveloper() || InstanceOf<Environment>()) return;
    InstanceOf<Environment>() =
        Shared<World>().Persistent().AddChild("[Environment Debug]").Add<Environment>();
}

float Environment::RPGSpeed() {
    const auto panel = InstanceOf<Environment>();
    // Without a panel the speed is a plain 1.
    return panel ? panel->rpgEnvironment.Speed() : 1;
}

float Environment::MiniGameSpeed() {
    const auto panel = InstanceOf<Environment>();
    return panel ? panel->miniGameEnvironment.Speed() : 1;
}

void Environment::TestLog(std::string_view text) {
    if (Current == EnvironmentType::Testing) Log::Info("{}", text);
}

void Environment::OnDestroy() {
    OpenByClickDebug::OnDestroy();
    adsEnvironment.Save();
    rpgEnvironment.Save();
    miniGameEnvironment.Save();
}

void Environment::DrawGUI(Gui& gui, GuiRect /*content*/) {
    gui.Label(dSize({0, 0, kWidth, kRowHeight}), "Environment", LabelStyle());
    float y = kRowHeight + kSectionGap;
    adsEnvironment.OnGUI(gui, y);
    // The compound assignment adds the gap and passes y itself, so the next section starts below
    // the rows just drawn.
    rpgEnvironment.OnGUI(gui, y += kSectionGap);
    miniGameEnvironment.OnGUI(gui, y += kSectionGap);
}

GuiRect Environment::ClickRect() const {
    return dSize({ScreenWidth() - kCornerSize.x, 0, kCornerSize.x, kCornerSize.y});
}

float Environment::GetHeight() const {
    return dSize(kHeight);
}

void Environment::OnVisibility() {
    IEVisibility({dSize(ScreenWidth()), 0}, ClickRect().Corner()).Detach();
}

}  // namespace mm
