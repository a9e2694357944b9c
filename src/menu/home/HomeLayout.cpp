/*
 * Builds the home page over the map that its scene already holds. The HomePage component is added
 * first, because the map, the hero, the title's labels, the beads and the buttons are all tied to
 * it. Drags go straight to the map, which reports the island it settles on to the page, and the
 * page's onIslandChanged event then repaints the beads.
 */
#include "menu/home/HomeLayout.h"

#include "menu/blessings/BlessingsButton.h"
#include "menu/home/HomePage.h"
#include "menu/home/SideButton.h"
#include "widgets/dots/Dot.h"
#include "widgets/theme/Theme.h"

namespace mm {
namespace {

// The height of the Play button above the page's bottom edge; the island's frame is worked out
// from it too, so the two move together.
constexpr float kPlayLift = 104;
constexpr vec2 kPlaySize{540, 190};
// The island fills what the title and the side buttons leave above the Play button, with this much room.
constexpr float kTitleRoom = 270;
constexpr float kIslandGap = 20;

// Hands every drag over its rectangle to the map.
class MapTouchArea final : public UiComponent, public IDragHandler {
public:
    explicit MapTouchArea(MainMenuMap& map) : map(map) {}

    bool TakesPointer() const override { return true; }
    void OnBeginDrag(const PointerEvent& pointer) override { map->BeginDraw(pointer); }
    void OnDrag(const PointerEvent& pointer) override { map->Draw(pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { map->EndDraw(pointer); }

private:
    Ref<MainMenuMap> map;
};

// A bead for each island, so that the player sees that there are others to swipe to.
void AddBeads(SceneObject& parent, HomePage& home) {
    // A single island leaves nothing to swipe to, so the row is left out.
    if (MainMenuMap::TotalMap() == 1) return;
    auto row = theme::Row(parent, 14).Height(44);
    // The number of islands is read once, as the page is built, and includes the last one that
    // promises more.
    for (int island = 0; island < MainMenuMap::TotalMap(); ++island) {
        auto rim = theme::Icon(row, "ui/circle", 0).Tint(theme::kInk);
        Image& bead = *theme::Picture(rim, "ui/circle").Fill(5);
        // The bead has no size of its own: it fills its rim less 5 on each side, so only the rim
        // is resized. The island in view gets a rim of 42 around a bead of 32, the others 28
        // around 18. The first colours come when the page opens and raises the event.
        home.onIslandChanged.Subscribe(bead, [&bead, island](int shown) {
            bead.color = island == shown ? theme::kGold : kWhite;
            bead.Node().Parent()->Rect().SetSizeDelta(vec2(island == shown ? 42 : 28));
        });
    }
}

void AddTitle(SceneObject& page, HomePage& home) {
    auto title = theme::Column(page, 0).At(at::Top, 0, -10);
    home.chapterText = theme::Text(title, "", {60, theme::kGold});
    home.chapterName = theme::Text(title, "", {88}).Size(620, 112);
    AddBeads(title, home);
}

}  // namespace

BasePage& BuildHomePage(SceneObject& page) {
    auto& home = page.Add<HomePage>();
    home.mainMenuMap = page.SceneRoot().FindInChildren<MainMenuMap>();
    // The map is only its first parent; StandOn moves it to a joint on the island.
    home.hero = home.mainMenuMap->Node()
                    .AddChild("Hero")
                    .SetLocalRotation(Euler(0, 150, 0))
                    .SetLocalScale(1.15f)
                    .Add<IslandHero>();
    theme::Group(page, "Map").Fill().Add<MapTouchArea>(*home.mainMenuMap);
    // The bottom inset comes to 104 + 190 + 20 = 314. The map fits its camera to this rectangle in
    // LateUpdate.
    home.mainMenuMap->frame =
        theme::Group(page, "Island").Fill({0, kTitleRoom, 0, kPlayLift + kPlaySize.y + kIslandGap});
    AddTitle(page, home);

    auto daily = AddSideButton(page, "DailyReward", "icons/daily", "Daily")
                     .At(at::TopLeft, 36, -24)
                     .Tracked("home", "daily_reward")
                     .OnClick(home, &HomePage::OnClick_DailyReward);
    // The same dot type that HomePage::Preset shows when a reward is waiting.
    AddDot(daily.Node(), DotNotificationType::DailyReward);
    AddBlessingsButton(page).At(at::TopRight, -36, -24);

    auto play = theme::Button(page, "Play", "PLAY", theme::Gold)
                    .At(at::Bottom, 0, kPlayLift)
                    .Size(kPlaySize.x, kPlaySize.y)
                    .Pulsing()
                    .Tracked("home", "play")
                    .OnClick(home, &HomePage::OnClick_PlayButton);
    play.Caption().FontSize(108);
    // A second click would release the menu and add the game once more.
    play->maxClickCount = 1;
    return home;
}

}  // namespace mm
