/*
 * Loads the cards from their content file. ReadCard picks the class by the card's kind, checks the
 * members and connects the card to its event channel. LoadCards registers each card and keeps it
 * by name, and ReadCardList later turns lists of names into references to those shared cards, so
 * it works only once the cards are loaded.
 */
#include "engine/core/Shared.h"
#include "model/cards/HeroCardPool.h"
#include "model/content/ContentLoader.h"

namespace mm {

BOOST_DEFINE_ENUM_CLASS(CardKind, Unlimited, Stack, WaveStack)
BOOST_DESCRIBE_STRUCT(CardModifier, (), (id, cardName, cardIcon, rarity, cost, description, statsModifier))
BOOST_DESCRIBE_STRUCT(StackCardModifier, (CardModifier), (value, costStep))

namespace {

using namespace content;

constexpr int kCardsInAnOffer = 3;

std::unique_ptr<CardModifier> ReadUnlimited(const Json& json) {
    auto card = std::make_unique<UnlimitedCardModifier>();
    ReadMembers<CardModifier>(json, *card, {"kind"});
    // An unlimited card raises this value at each take; stack cards overwrite it with one from
    // their levels.
    RequirePositive(json["statsModifier"]["value"]);
    return card;
}

template <std::derived_from<StackCardModifier> Card>
std::unique_ptr<CardModifier> ReadStack(const Json& json) {
    auto card = std::make_unique<Card>();
    // Read as the base class for both kinds of stack, since that is the type whose members are
    // described. The kind is named as an extra key because it isn't a member.
    ReadMembers<StackCardModifier>(json, *card, {"kind"});
    RequireNotNegative(json["costStep"]);
    for (const Json& level : RequireItems(json["value"]))
        RequirePositive(level);
    return card;
}

std::unique_ptr<CardModifier> ReadCard(const Json& json) {
    const auto kind = json["kind"].As<CardKind>();
    auto card = kind == CardKind::Unlimited ? ReadUnlimited(json)
                : kind == CardKind::Stack   ? ReadStack<StackCardModifier>(json)
                                            : ReadStack<WaveStackCardModifier>(json);
    const Json effectText = json["statsModifier"]["statsEffectText"];
    for (const Json& text : {json["cardName"], json["cardIcon"], json["description"], effectText})
        RequireText(text);
    RequireNotNegative(json["cost"]);
    RequireModifier(json["statsModifier"]);

    StatsChannels& channels = Shared<StatsChannels>();
    card->statsModifierEvent = channels.changeStatsEvent;
    if (kind == CardKind::WaveStack) {
        // Replaces the channel set above, so that what the card raises goes to the wave's
        // listeners instead of those for immediate changes.
        card->statsModifierEvent = channels.waveChangeStatsEvent;
        effectText.Require(card->statsModifier.statsEffectText.find('{') == std::string::npos,
                           "must hold no number: it is first shown as it stands");
    }
    return card;
}

}  // namespace

void ContentLoader::LoadCards() {
    const Json json = File("cards");
    for (const std::string& name : json["cards"].MemberNames())
        cards[name] = Register(json["cards"][name], ReadCard(json["cards"][name]));

    // Must follow the loop above, because the names are looked up among the cards it has stored.
    auto& backup = Shared<BackupCards>().cards = ReadCardList(json["backup"]);
    // ReadCardList refuses duplicates, so the size counts different cards.
    json["backup"].Require(backup.size() >= kCardsInAnOffer, "must have enough cards for a whole offer");
    for (const auto& card : backup)
        json["backup"].Require(card.As<UnlimitedCardModifier>() && card->cost == 0,
                               "must hold only free, unlimited cards, so that one can always be taken");
}

std::vector<Ref<CardModifier>> ContentLoader::ReadCardList(const Json& json) const {
    std::vector<Ref<CardModifier>> list;
    for (const Json& name : RequireItems(json)) {
        const auto found = cards.find(name.As<std::string>());
        name.Require(found != cards.end(), "is not a known card");
        // Names map to shared references, so comparing those is enough to find a card listed
        // twice.
        name.Require(std::ranges::find(list, found->second) == list.end(), "is in this list already");
        list.push_back(found->second);
    }
    return list;
}

}  // namespace mm
