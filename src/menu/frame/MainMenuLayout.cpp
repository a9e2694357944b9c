/*
 * Builds the scene of the main menu: the chapter map, the wall that covers it, five pages, and the
 * header and tab bar over them. kPages describes each page and its tab, and its order has to match
 * MenuPage, because the same number picks a plan, a page in the view and a button in the toolbar.
 * A tap travels from the toolbar's onOpenPage to MainMenuView::OpenPage, and the page opened there
 * passes its gradient and picture index to the shared wall.
 */
#include "menu/frame/MainMenuLayout.h"

#include "menu/frame/MainMenuBackground.h"
#include "menu/frame/MainMenuToolbar.h"
#include "menu/frame/MainMenuView.h"
#include "menu/header/UserInfoGUI.h"
#include "menu/heroes/HeroPage.h"
#include "menu/home/HomeLayout.h"
#include "menu/inventory/InventoryPage.h"
#include "menu/shop/ShopPage.h"
#include "menu/upgrade/UpgradePage.h"
#include "model/Elements.h"
#include "widgets/dots/Dot.h"
#include "widgets/theme/Views.h"

namespace mm {
namespace {

// One row of kPages: what AddPage needs to make the page and AddTab to make its tab.
struct PagePlan {
    // Fills in the page's object, which is inactive, and gives the page on it.
    BasePage& (*build)(SceneObject& page);
    const char* tabName;
    const char* title;
    const char* icon;
    DotNotificationType dot = DotNotificationType::Nothing;
    // Without a pattern the page has no background.
    const char* pattern = nullptr;
    GradientColors gradient{};
};

// In the order of MenuPage.
constexpr std::array<PagePlan, kPageCount> kPages{{
    {BuildShopPage,
     "ShopTab",
     "Shop",
     "icons/tab_shop",
     DotNotificationType::Nothing,
     "ui/pattern_shop",
     {Rgb(0x8a4fe0), Rgb(0x43308f)}},

    {BuildInventoryPage,
     "InventoryTab",
     "Gear",
     "icons/tab_inventory",
     DotNotificationType::Gear,
     "ui/pattern_gear",
     {Rgb(0x35b5d8), Rgb(0x2b4aa0)}},

    {BuildHomePage, "HomeTab", "Battle", "icons/tab_home", DotNotificationType::DailyReward},

    {BuildHeroPage,
     "HeroTab",
     "Heroes",
     "icons/tab_hero",
     DotNotificationType::Hero,
     "ui/pattern_hero",
     {Rgb(0xff9d4d), Rgb(0xa8407e)}},

    {BuildUpgradePage,
     "UpgradeTab",
     "Upgrade",
     "icons/tab_upgrade",
     DotNotificationType::Upgrades,
     "ui/pattern_upgrade",
     {Rgb(0x5468d4), Rgb(0x2a2f74)}},
}};

// Makes the wall hidden, so that the map shows until a page with a pattern opens. The layer for
// the next colours sits inside the wall and starts hidden too, since it is needed only during a
// cross-fade.
MainMenuBackground& AddBackground(SceneObject& parent, SceneObject& map) {
    auto wall = theme::Background(parent, kWhite, kWhite).Hidden();
    auto& background = wall.Add<MainMenuBackground>();
    background.map = map;
    background.canvasGroup = wall.Fader();
    background.uiGradient = wall.Node().Get<UIGradient>();

    auto next = theme::Solid(wall, kWhite).Fill().Shade(kWhite, kWhite).Hidden();
    background.canvasGroup2 = next.Fader();
    background.uiGradient2 = next.Node().Get<UIGradient>();
    background.growBottom = theme::Solid(wall, Rgb(0xffffff, 0.14f))
                                .Dock(at::Bottom, 420)
                                .Shade(Rgb(0xffffff, 0), kWhite)
                                .Hidden();
    return background;
}

BasePage& AddPage(SceneObject& parent, const PagePlan& plan, MainMenuBackground& background) {
    BasePage& page = plan.build(theme::Group(parent, plan.title).Fill().Hidden());
    page.background = background;
    if (plan.pattern) {
        page.gradient = plan.gradient;
        // The index is the number of pictures so far, taken before the new one is added: Shop 0,
        // Gear 1, Heroes 2, Upgrade 3. Home has no pattern and keeps -1, which brings the map
        // back.
        page.backgroundValue = static_cast<int>(background.pictures.size());
        background.pictures.push_back(theme::Pattern(background.Node(), plan.pattern));
    }
    return page;
}

void AddHeader(SceneObject& parent, MainMenuView& view) {
    auto header = theme::Group(parent, "Header").Dock(at::Top, kMenuHeaderHeight, {theme::kGap, 0});
    AddUserInfo(header).At(at::Left);
    auto counters = theme::Row(header, 40).At(at::Right, -136, 0);
    AddResourceCounter(counters, ResourcesType::Coin);
    AddResourceCounter(counters, ResourcesType::Gem);
    theme::IconButton(header, "Settings", "icons/settings")
        .At(at::Right)
        .OnClick(view, &MainMenuView::OnClickPopupSetting);
}

ToolbarButton& AddTab(SceneObject& bar, int page) {
    const PagePlan& plan = kPages.at(static_cast<size_t>(page));
    auto tab = theme::Touch<ToolbarButton>(bar, plan.tabName).Size(0, kMenuTabBarHeight).Flex();
    // The toolbar starts with home as its current page, so that tab has to start selected.
    // ToolbarButton draws itself from this value in OnCreate.
    tab->progress = page == kHomePage ? 1 : 0;
    // For this bar's height and its pictures.
    tab->iconPosY = {26, 76};
    tab->iconSize = {124, 176};
    tab->backGroundRect = theme::Picture(tab.Node(), "ui/tab_selected").Dock(at::Bottom, 0);
    tab->backGroundRect->Node().SetSiblingIndex(0);
    tab->SetBackgroundActive(page == kHomePage);
    tab->titleText = theme::Text(tab, plan.title, {46}).At(at::Bottom, 0, 16);

    auto icon = theme::Picture(tab, plan.icon).At(at::Bottom);
    tab->iconRect = icon;
    // Settled once, while the bar is built. A locked tab gets a padlock and no dot, and
    // MainMenuToolbar::OpenPage checks the lock again at each tap.
    if (MainMenuToolbar::IsLocked(page)) {
        icon.Tint(theme::kDimmed);
        theme::Icon(icon, "icons/lock", 68).Pin(at::BottomRight, -14, 24);
    } else {
        AddDot(icon, plan.dot).Pin(at::TopRight, -4, -12);
    }
    return *tab;
}

void AddTabBar(SceneObject& parent, MainMenuView& view) {
    // Enough to reach the screen's edge past any inset or banner.
    constexpr float kSkirt = 400;
    auto bar = theme::Group(parent, "Toolbar").Dock(at::Bottom, kMenuTabBarHeight);
    // The negative bottom margin lets the panel hang 400 below the bar.
    theme::Solid(bar, theme::kPanel).Fill({0, 0, 0, -kSkirt}).Blocking();
    theme::Solid(bar, theme::kInk).Dock(at::Top, 6);
    theme::Solid(bar, theme::kPanelLight).Dock(at::Top, 8, {0, 6});

    auto& toolbar = bar.Add<MainMenuToolbar>();
    toolbar.onOpenPage.Subscribe(view, &MainMenuView::OpenPage);
    auto tabs = theme::Row(bar, 0).Fill().Padding({12, 0});
    // MainMenuToolbar::OnCreate subscribes to each of these buttons, so the array must be full
    // before that runs.
    for (int page = 0; auto& button : toolbar.buttons)
        button = AddTab(tabs, page++);
}

}  // namespace

void BuildMainMenu(SceneObject& scene) {
    SceneObject& map = scene.AddChild("Map");
    BuildChapterMap(map);
    auto view = theme::View<MainMenuView, MainMenuElement>(scene.AddChild("Menu"));
    MainMenuBackground& background = AddBackground(view, map);

    // In a view 1920 high, 160 for the header and 180 for the tabs leave the pages 1580.
    auto room = theme::Group(view, "Pages").Fill({0, kMenuHeaderHeight, 0, kMenuTabBarHeight});
    for (size_t page = 0; page < kPages.size(); ++page)
        view->pages[page] = AddPage(room, kPages[page], background);

    // Added after the pages, so that both are drawn over a page that reaches under them.
    AddHeader(view, *view);
    AddTabBar(view, *view);
}

}  // namespace mm
