/*
 * Runs the screen that ends a chapter, won or lost. Opening it stores the result, lets the
 * subclass write its line, makes the reward cells and pays at once. OnShow drops in the title, and
 * its landing starts the rest. An ad pays a second time and counts the cells up to double. Closing
 * sends off a burst of coins and one of experience, and hiding is complete when both have landed.
 */
#include "battle/ending/UIEndGameView.h"

#include <fmt/core.h>

#include "ads/IAAController.h"
#include "battle/scene/GamePlayTracker.h"
#include "battle/scene/LeaveBattle.h"
#include "engine/ui/UiTweens.h"
#include "model/save/UserData.h"
#include "widgets/rewards/RewardParticleTarget.h"

namespace mm {
namespace {

constexpr std::string_view kPlacement = "RPG End";
// Places in itemRewards. They must match the order in which CreateCells adds the cells, since
// CountUp and OnHide find them by these numbers.
constexpr size_t kCoinCell = 0, kExpCell = 1, kFirstDesignCell = 2,
                 kFirstKeyCell = kFirstDesignCell + kGearCount;
constexpr int kBurstCount = 2;
constexpr float kTitleStart = 875, kTitleRest = 500;
constexpr int kChaptersPerRateRequest = 3;

int Scaled(int amount, float factor) {
    // In double, because a float holds whole numbers exactly only up to 16,777,216.
    return ToInt(static_cast<double>(amount) * factor);
}

}  // namespace

void UIEndGameView::OnActiveWithData(const std::any& payload) {
    buttonX2->SetInteractable(true);
    // Throws if the payload holds another type. The three steps below all read info, so it comes
    // first.
    info = std::any_cast<RPGEndGameInfo>(payload);
    UpdateView();
    CreateCells();
    Reward(true);
}

void UIEndGameView::CreateCells() {
    const auto add = [this](ItemType type, int amount, std::string_view extension = {}) {
        itemRewards.emplace_back(Instantiate(itemContainer->Node(), "Reward", itemPrefab))
            ->Load(type, amount, extension);
    };
    add(ItemType::Coin, info.coinValue);
    add(ItemType::Exp, info.expValue);
    for (size_t k = 0; k < kGearCount; ++k)
        add(ItemType::Design, info.designRewardAmount[k], std::to_string(info.designRewardType[k]));
    if (info.isNextChapter) {
        add(ItemType::Key, 1, kRareKeyExtension);
        add(ItemType::Key, 1, "epic");
    }
    // Half the cells, rounded up, which gives two rows: 8 cells take 4 columns and 9 take 5.
    itemContainer->columns = static_cast<int>(itemRewards.size() + 1) / 2;
}

void UIEndGameView::Reward(bool nextChapter) {
    RPGData& progress = Shared<PlayerData>().GetRPG();
    PlayerResources& wallet = Shared<PlayerData>().GetPlayerResources();
    // The second payment, for the ad, passes false, so one win moves the player on by one chapter
    // and no more.
    if (info.isNextChapter && nextChapter) progress.NextChapter();
    expUpdateKeys = wallet.IncreaseResourcesWithUpdateKey(ResourcesType::Exp, info.expValue, kPlacement);
    coinUpdateKeys = wallet.IncreaseResourcesWithUpdateKey(ResourcesType::Coin, info.coinValue, kPlacement);
    // From the last design to the first. The test comes before the decrement, so the body never
    // sees the unsigned index wrap below 0.
    for (size_t k = kGearCount; k-- > 0;)
        progress.AddDesign(info.designRewardType[k], info.designRewardAmount[k]);
    if (!info.isNextChapter) return;
    wallet.IncreaseResources(ResourcesType::RareKey, 1, kPlacement);
    wallet.IncreaseResources(ResourcesType::EpicKey, 1, kPlacement);
}

void UIEndGameView::OnClick_RewardX2() {
    const auto onEarned = [this] {
        // Paid before the numbers start to climb, so the count-up is just for show. The button
        // goes dead only here, once the ad has been earned.
        Reward(false);
        buttonX2->SetInteractable(false);
        tween::Progress(*this, 0.75f, [this](float t) { CountUp(t); });
    };
    IAAController::ShowRewardAds(nullptr, Bind(*this, onEarned), "x2_reward_end_game");
}

void UIEndGameView::CountUp(float t) {
    itemRewards[kCoinCell]->SetAmount(Scaled(info.coinValue, 1 + t));
    itemRewards[kExpCell]->SetAmount(Scaled(info.expValue, 1 + t));
    // The designs start at 1.75 times their amount and reach double at t = 0.25: 4 of them show 7
    // at first, then 8. The other cells climb through the whole time.
    for (size_t k = 0; k < kGearCount; ++k)
        itemRewards[kFirstDesignCell + k]->SetAmount(
            Scaled(info.designRewardAmount[k], 1 + std::min(1.0f, t + 0.75f)));
    for (size_t cell = kFirstKeyCell; cell < itemRewards.size(); ++cell)
        itemRewards[cell]->SetAmount(Scaled(1, 1 + t));
}

void UIEndGameView::OnShow() {
    totalCanvasGroup->alpha = 0;
    titleRectTransform->SetAnchoredPosition({0, kTitleStart});
    tween::Fade(*totalCanvasGroup, 1, 0.4f);
    tween::AnchoredPositionY(*titleRectTransform, kTitleRest, 0.4f).SetEase(Ease::OutBack).OnComplete([this] {
        startAnimation->Node().SetActive(true);
        startAnimation->ForcePlay();
        startAudio.PlayAudioCue();
    });
}

void UIEndGameView::OnHide() {
    closeCallback = 0;
    buttonX2->SetEnabled(false);
    Fly(ItemType::Coin, *itemRewards[kCoinCell], coinUpdateKeys);
    Fly(ItemType::Exp, *itemRewards[kExpCell], expUpdateKeys);
    tween::Scale(titleRectTransform->Node(), 0, 0.15f);
    startAnimation->ForcePlayBackward();
    tapToClose->Hide();
}

void UIEndGameView::Fly(ItemType type, ItemReward& cell, const UIUpdateKeys& keys) {
    RewardParticleTarget::Send(type, cell.Node(), cell.GetSprite(), keys, Bind(*this, [this] {
                                   // OnHide makes one call of Fly for each burst counted in
                                   // kBurstCount. The two must agree, or hiding would end too
                                   // early or not at all.
                                   if (++closeCallback == kBurstCount) OnHideCompleted();
                               }));
}

void UIEndGameView::OnRelease(bool /*isReleaseImmediately*/) {
    LeaveBattle();
}

void UIWinGameView::OnActiveWithData(const std::any& payload) {
    // First, because it fills the info that the lines below read.
    UIEndGameView::OnActiveWithData(payload);
    GamePlayTracker::_WinGame(info.waveCount, GamePlayTracker::AdsWatched());
    // The index starts at 0, so this asks after the chapters shown as 1, 4, 7 and so on.
    if (info.isNextChapter && info.chapterIndex % kChaptersPerRateRequest == 0)
        Shared<InfoData>().NeedShowPopupRate();
}

void UIWinGameView::UpdateView() {
    chapterText->SetText(fmt::format("Chapter {0} cleared!", info.chapterIndex + 1));
}

void UILoseGameView::OnActiveWithData(const std::any& payload) {
    UIEndGameView::OnActiveWithData(payload);
    GamePlayTracker::_LoseGame(info.waveCount, "die", GamePlayTracker::AdsWatched());
}

void UILoseGameView::UpdateView() {
    waveCompletedText->SetText(
        fmt::format("Wave Completed: <size=80><color=#3AB0FF>{0}/{1}", info.waveCount, info.maxWave));
}

}  // namespace mm
