#pragma once

#include <functional>
#include <map>
#include <vector>

#include "flow/elements/RoutemarkElement.h"
#include "model/economy/EconomicContent.h"
#include "model/economy/PlayerResources.h"

// The game's screens, popups and scenes, each with the payload that it is added with.
namespace mm {

class Gear;
class HeroCardPool;
class IGetPauseInfo;
class ProgressLoading;
struct GearGachaData;
struct GearInfo;
struct RPGEndGameInfo;
struct TutorialActiveData;

template <class Base, class Data>
struct ElementWith : Base {
    using Payload = Data;
};

struct GameLoadingElement final : RoutemarkElement {};

struct GamePlayElement final : RoutemarkElement {
    struct ActiveData {
        int chapterIndex = 0;
        // The progress overlay, still showing.
        Ref<ProgressLoading> loading;
    };
    using Payload = ActiveData;
};

struct MainMenuElement final : ElementWith<UIFlowElement, Ref<ProgressLoading>> {};
struct InGameElement final : UIFlowElement {};
struct GameTutorialElement final : ElementWith<UIFlowElement, TutorialActiveData> {};
struct MergeGearViewElement final : ElementWith<UIFlowElement, std::map<int, Ref<Gear>>> {};
struct PopupDailyRewardElement final : UIFlowElement {};
struct PopupGachaElement final : ElementWith<UIFlowElement, GearGachaData> {};
struct PopupGearInfoElement final : ElementWith<UIFlowElement, GearInfo> {};
struct PopupHeroDeckElement final : ElementWith<UIFlowElement, Ref<HeroCardPool>> {};
struct PopupPauseElement final : ElementWith<UIFlowElement, Ref<IGetPauseInfo>> {};
// The payload is the button that has opened it.
struct PopupPowerUpsElement final : ElementWith<UIFlowElement, Ref<SceneObject>> {};
struct PopupRateElement final : UIFlowElement {};
struct PopupSettingElement final : UIFlowElement {};
struct RPGLoseGameElement final : ElementWith<UIFlowElement, RPGEndGameInfo> {};
struct RPGWinGameElement final : ElementWith<UIFlowElement, RPGEndGameInfo> {};

struct PopupReviveElement final : UIFlowElement {
    struct ActiveData {
        std::function<void()> revive;
        std::function<void()> leave;
    };
    using Payload = ActiveData;
};

struct PopupRewardElement final : UIFlowElement {
    struct ActiveData {
        RewardType rewardType = RewardType::None;
        std::vector<EconomicContent> rewards;
        // The deferred counter updates of each reward.
        std::vector<UIUpdateKeys> keyUpdate;
    };
    using Payload = ActiveData;
};

// Registers the flow's settings, which list all of the above. Their content is registered by its builders.
void RegisterElements(AssetStore& store);

}  // namespace mm
