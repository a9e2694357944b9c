/*
 * Fills a panel with a hero's model, weapon, stars, stats and upgrade button. LoadInfo sets them
 * all at once. LoadInfoWithAnimation is for a hero already shown who has gained a star: the star
 * flies in, then the stats count up from shownStats, which SetBaseInfo keeps equal to the numbers
 * on screen.
 */
#include "menu/heroes/HeroPageInfo.h"

#include "engine/tween/Tween.h"
#include "flow/GameCommand.h"
#include "model/Elements.h"
#include "toolkit/text/IntegerText.h"

namespace mm {
namespace {

constexpr float kStarSeconds = 0.5f, kStarStartScale = 25, kStarStartAngle = 180;
constexpr float kCountSeconds = 0.25f;

// HP, Attack and Defense, without gear and upgrades.
vec3 OwnStats(const HeroInfo& hero, int star) {
    vec3 stats{0};
    // Adds the base and the star bonus by type: an attack of 100 with a bonus of 20 gives 120. The
    // type serves as the index, so types past Defense have to be left out, as the vector has just
    // three places.
    for (const auto attributes : {std::span(hero.baseAttributes), hero.StarBonus(star)})
        for (const auto& [type, value] : attributes)
            if (type <= StatsType::Defense) stats[static_cast<int>(type)] += value;
    return stats;
}

}  // namespace

void HeroPageInfo::LoadInfo(HeroInfo& hero) {
    const HeroProgress progress = HeroProgress::Of(hero);
    heroGraphic->CreateHero(hero);
    nameHero->SetText(hero.heroName);
    weaponImage->sprite = hero.weaponSprite;
    weaponName->SetText(hero.weaponName);
    weaponInfo->SetText(hero.weaponInfo);
    SetStar(progress.star);
    SetBaseInfo(OwnStats(hero, progress.star));
    UpgradeButton(progress);
}

Task<> HeroPageInfo::LoadInfoWithAnimation() {
    const HeroProgress progress = HeroProgress::Of(ShownHero());
    // The hero's progress must already include the new star. The first bonus star gives index 0,
    // and a lower one would make at() throw.
    co_await EffectStar(progress.star - HeroInfo::kFirstBonusStar);
    // Lights the star in the row only now that the flying one has landed on its place and is
    // hidden.
    SetStar(progress.star);
    const vec3 raised = OwnStats(ShownHero(), progress.star);
    co_await tween::Value(*this, shownStats, raised, kCountSeconds,
                          [this](vec3 stats) { SetBaseInfo(stats); });
    UpgradeButton(progress);
}

void HeroPageInfo::OnClickDeck() {
    GameCommand::Add<PopupHeroDeckElement>().ActiveData(ShownHero().heroCardPool).Build();
}

Task<> HeroPageInfo::EffectStar(int index) {
    const vec3 place = starImage.at(static_cast<size_t>(index))->Node().Position();
    const auto fly = [this](float progress) {
        // Falls from 1 to 0: halfway the star has scale 13 and is turned by 90 degrees, and at the
        // end it has scale 1 and no turn. The clamp holds it there if the curve overshoots.
        const float left = 1 - Clamp01(progress);
        effectStar->SetLocalScale(Lerp(1.0f, kStarStartScale, left))
            .SetLocalRotation(Euler(0, 0, kStarStartAngle * left));
    };
    effectStarExplosion->SetPosition(place).SetActive(false);
    effectStar->SetPosition(place).SetActive(true);
    // Sets the starting size before the tween's first step, or the star could show at the size its
    // last flight ended with.
    fly(0);
    co_await tween::Progress(*this, kStarSeconds, fly).SetEase(effectCurve);
    effectStar->SetActive(false);
    effectStarExplosion->SetActive(true);
    starCue.PlayAudioCue();
}

void HeroPageInfo::SetStar(int star) {
    // Image 0 is lit from kFirstBonusStar on, and each next image needs one star more.
    for (int lit = HeroInfo::kFirstBonusStar; const auto& image : starImage)
        image->IsOn(star >= lit++);
}

void HeroPageInfo::SetBaseInfo(vec3 stats) {
    shownStats = stats;
    for (int index = 0; const auto& label : baseInfo)
        IntegerText::SetText(*label, stats[index++]);
}

void HeroPageInfo::UpgradeButton(const HeroProgress& progress) {
    upgradeText->SetText(progress.IsLocked() ? "Unlock" : "Upgrade");
    // With no piece need there is nothing left to buy and the button goes away; with too few
    // pieces it stays but can't be pressed.
    upgradeButton->Node().SetActive(progress.pieceNeed.has_value());
    upgradeButton->SetInteractable(progress.CanUpgrade());
    dotNotification->SetActive(progress.CanUpgrade());
}

}  // namespace mm
