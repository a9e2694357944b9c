/*
 * Reads the gear sets, each with one effect of its own and a piece for every slot. LoadGear puts
 * the sets in order and registers each before its pieces, because a piece refers to its set.
 * ReadEffect picks the class of an effect by its "kind", and the Check overload for that class
 * then applies the rules that go with it. A failed check stops the loading.
 */
#include "model/content/ContentLoader.h"
#include "model/gear/Gear.h"
#include "model/identity/RPGIdentityDataUtility.h"

namespace mm {

BOOST_DEFINE_ENUM_CLASS(GearEffectKind, Stats, Condition, Support)
BOOST_DESCRIBE_STRUCT(ConditionStatsModifier, (StatsModifier),
                      (conditionApply, conditionStats, conditionType, conditionModifierType, conditionValue,
                       resetIfConditionIsMet, applyCount))
BOOST_DESCRIBE_STRUCT(StatsEffect, (), (timeApply, description, statsModifier))
BOOST_DESCRIBE_STRUCT(ConditionStatsEffect, (), (description, statsModifier))
BOOST_DESCRIBE_STRUCT(SupportGearEffect, (), (timeApply, description, type, value))
BOOST_DESCRIBE_STRUCT(GearSet, (), (index, setName, icon))
BOOST_DESCRIBE_STRUCT(Gear, (), (id, gearName, icon, type, baseType, baseTypeMul))

namespace {

using namespace content;

// The hero's gear multiplier is kept to two decimals; a finer step would not be taken back exactly.
void RequireWholePercent(const Json& json) {
    // Decimals such as 1.15 have no exact float, so the product may miss the whole number by a
    // little. 1.15 gives about 115 and passes; 1.155 gives about 115.5, half a percent from the
    // nearest whole number, and fails.
    constexpr float kTolerance = 1e-3f;
    RequirePositive(json);
    const float percent = json.As<float>() * 100;
    json.Require(std::abs(percent - std::round(percent)) < kTolerance, "must be a whole number of percent");
}

void Check(const Json& json, const StatsEffect& effect) {
    const Json modifier = json["statsModifier"];
    RequireModifier(modifier);
    RequirePositive(modifier["value"]);
    json["timeApply"].Require(effect.timeApply != TimeApply::BeforeReward, "would never change the stat");
    // A PreStart modifier needs its text but may have a finer step. At the other times, a value
    // that is not additive must be a whole percent: 0.12 passes and 0.125 does not.
    if (effect.timeApply == TimeApply::PreStart)
        RequireText(modifier["statsEffectText"]);
    else if (effect.statsModifier.modifierType != ModifierType::Additive)
        RequireWholePercent(modifier["value"]);
}

void Check(const Json& json, const ConditionStatsEffect& effect) {
    const Json modifier = json["statsModifier"];
    RequireModifier(modifier);
    RequirePositive(modifier["value"]);
    const bool isCounted = effect.statsModifier.conditionApply == ConditionApply::StraightWay;
    // Holds in both directions. StraightWay with Kill_Count passes; StraightWay with HP fails, and
    // so does Kill_Count with any other conditionApply.
    modifier["conditionStats"].Require(isCounted == IsCounter(effect.statsModifier.conditionStats),
                                       "must be a counter for StraightWay, and only then");
    if (isCounted) RequireText(modifier["statsEffectText"]);
}

void Check(const Json& json, const SupportGearEffect& effect) {
    RequirePositive(json["value"]);
    json["timeApply"].Require(effect.timeApply != TimeApply::BaseGlobal, "would never give the bonus");
}

// Effect is the concrete class, so the compiler chooses the Check overload. "kind" is listed apart
// because ReadEffect has already used it and the effect has no such member.
template <class Effect>
std::unique_ptr<GearEffect> ReadEffectOfKind(const Json& json) {
    auto effect = std::make_unique<Effect>();
    ReadMembers(json, *effect, {"kind"});
    Check(json, *effect);
    return effect;
}

std::unique_ptr<GearEffect> ReadEffect(const Json& json) {
    RequireText(json["description"]);
    const auto kind = json["kind"].As<GearEffectKind>();
    if (kind == GearEffectKind::Stats) return ReadEffectOfKind<StatsEffect>(json);
    if (kind == GearEffectKind::Condition) return ReadEffectOfKind<ConditionStatsEffect>(json);
    // Whatever is neither Stats nor Condition ends up here, so a new GearEffectKind needs a line
    // of its own above.
    return ReadEffectOfKind<SupportGearEffect>(json);
}

std::unique_ptr<GearSet> ReadSet(const Json& json) {
    auto set = std::make_unique<GearSet>();
    ReadMembers(json, *set, {"effect", "pieces"});
    RequireText(json["setName"]);
    RequireText(json["icon"]);
    set->effect = ReadEffect(json["effect"]);
    // Copied from the effect, so the effect has to be read first.
    set->effectText = set->effect->description;
    return set;
}

std::unique_ptr<Gear> ReadPiece(const Json& json, GearSet& set, GearType slot) {
    auto gear = std::make_unique<Gear>();
    ReadMembers(json, *gear, {"effects"});
    RequireText(json["gearName"]);
    RequireText(json["icon"]);
    RequireWholePercent(json["baseTypeMul"]);
    // The place in "pieces" decides the slot, and the authored type has to agree with it.
    json["type"].Require(gear->type == slot, "must be " + std::string(EnumName(slot)) + " at this place");
    // Relies on HP, Attack and Defense being the first values of StatsType; a stat put before
    // Defense would be let through.
    json["baseType"].Require(gear->baseType <= StatsType::Defense, "must be HP, Attack or Defense");

    gear->gearSet = set;
    for (const Json& effect : json["effects"].As<std::array<Json, Gear::kEffectCount>>())
        gear->effects.push_back(ReadEffect(effect));
    return gear;
}

}  // namespace

void ContentLoader::LoadGear() {
    std::vector<Json> sets = Folder("gear");
    std::ranges::sort(sets, {}, [](const Json& json) { return json["index"].As<int>(); });

    auto& all = Shared<GearSets>().all;
    for (const Json& json : sets) {
        // As the sets are sorted, comparing each index with the number of sets so far finds gaps
        // and duplicates alike. For 0, 1, 1 the third set is expected to be 2 and fails.
        json["index"].Require(json["index"].As<int>() == std::ssize(all),
                              "must number the sets 0, 1, 2 and so on");
        GearSet& set = store.Register("gear-set/" + std::to_string(all.size()), ReadSet(json));
        all.emplace_back(set);

        const auto pieces = json["pieces"].As<std::array<Json, kGearCount>>();
        for (size_t slot = 0; slot < pieces.size(); ++slot)
            Register(pieces[slot], ReadPiece(pieces[slot], set, static_cast<GearType>(slot)),
                     {RPGIdentityDataUtility::GearLabel});
    }
}

}  // namespace mm
