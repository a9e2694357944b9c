/*
 * Moves the game's records between their shared owners and one JSON document in the preferences.
 * Load parses the document, or falls back to default records, and hands the parts to PlayerData,
 * InfoData and RemoteData. VerifyData must follow, since it repairs the live records before their
 * owners verify them. Save then stamps the records and writes them back as one text. Load and
 * VerifyData share the list of repairs, which decides whether the original is copied aside.
 */
#include "model/save/GameStorage.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "model/save/PrefsDataUtilities.h"
#include "model/save/SaveRepair.h"
#include "model/startup/TrackingUser.h"
#include "toolkit/time/Clock.h"

namespace mm {

struct SaveData {
    PlayerRecord playerData;
    InfoRecord infoData;
    RemoteRecord remoteData;
};

// The document's format: these names, in this order.
BOOST_DESCRIBE_STRUCT(SaveData, (), (playerData, infoData, remoteData))
BOOST_DESCRIBE_STRUCT(PlayerRecord, (),
                      (rpg, resources, dailyReward, currentEpicHardPity, isShowTutorialHero))
BOOST_DESCRIBE_STRUCT(RPGData, (),
                      (ChapterIndex, CurrentHeroIndex, UpgradeData, Gear, Inventory, Blessing, TimeScale))
BOOST_DESCRIBE_STRUCT(InventoryData, (), (gearIds, heroes, designs))
BOOST_DESCRIBE_STRUCT(BlessingData, (), (time, isIap))
BOOST_DESCRIBE_STRUCT(TimeScaleData, (), (activeTime, countdown))
BOOST_DESCRIBE_STRUCT(PlayerResources, (), (values, trackedInit))
BOOST_DESCRIBE_STRUCT(DailyRewardData, (), (dailyRewarded, timeReward))
BOOST_DESCRIBE_STRUCT(InfoRecord, (),
                      (removeAds, session, lastActiveTime, iapCount, iapTotalValue, fullAdsCount,
                       fullRewardCount, rateCount, needShowPopupRate))
BOOST_DESCRIBE_STRUCT(RemoteRecord, (), (idAdMobBidding, adsInterval, networkAdMob))

// An object with a member for each currency.
template <>
struct RecordJson::Form<PlayerResources::Amounts> {
    static JsonValue Write(const PlayerResources::Amounts& amounts) {
        JsonValue object = JsonValue::object();
        // Keyed by name, so the order of the enumerators may change without harm to stored saves.
        ForEachEnumerator<ResourcesType>(
            [&](ResourcesType type, std::string_view name) { object[std::string(name)] = amounts[type]; });
        return object;
    }
    static void Read(const JsonValue& json, PlayerResources::Amounts& amounts, const Place& place) {
        place.Require(json.is_object(), "an object");
        for (const auto& member : json.items()) {
            const auto type = EnumFromName<ResourcesType>(member.key());
            // Unlike an unknown member of a described record, an unknown currency makes the whole
            // document unreadable. One that is absent keeps the value it has.
            place.Require(type.has_value(), "made of known currencies");
            RecordJson::Read(member.value(), amounts[*type], place.Member(member.key()));
        }
    }
};

namespace {

// Copies the stored document to the first free key, unless one holds it already, and returns that key. Should
// the write fail, the copy stays due and goes to the disk together with whatever replaces the document.
std::string KeepDamagedCopy() {
    const std::string document = Prefs().GetString(GameStorage::k_Path);
    std::string key = GameStorage::kDamagedPath;
    // Tries local.data.damaged, then local.data.damaged.2, .3 and so on. A key that holds this
    // very text ends the search, so repeated starts with the same damage add no copies.
    for (int copy = 2; Prefs().HasKey(key) && Prefs().GetString(key) != document; ++copy)
        key = fmt::format("{}.{}", GameStorage::kDamagedPath, copy);
    PrefsDataUtilities::SaveFile(document, key);
    return key;
}

}  // namespace

void GameStorage::Load() {
    SaveData saved;
    repairs.clear();
    try {
        if (Prefs().HasKey(k_Path))
            saved = RecordJson::FromText<SaveData>(Prefs().GetString(k_Path), repairs);
    } catch (const RecordJson::Unreadable& error) {
        // Notes taken before the throw belong to the dropped document; if they stayed, VerifyData
        // would report a repair of the fresh records.
        repairs.clear();
        Log::Error("The save is unreadable ({}), so the game starts afresh. A copy is kept under \"{}\".",
                   error.what(), KeepDamagedCopy());
    }
    Shared<PlayerData>().Initialization(std::move(saved.playerData));
    Shared<InfoData>().Initialization(saved.infoData);
    Shared<RemoteData>().Initialization(std::move(saved.remoteData));
}

void GameStorage::VerifyData() {
    // The list may already hold notes from reading, such as an array of the wrong length, so a
    // copy can be due even when RepairSave finds nothing. Only the live records change here; the
    // document keeps its old text until the next write.
    RepairSave(Shared<PlayerData>().Value(), Shared<InfoData>().Value(), repairs);
    if (!repairs.empty())
        Log::Error("The save was repaired ({}). The original is kept under \"{}\".", fmt::join(repairs, "; "),
                   KeepDamagedCopy());
    repairs.clear();

    Shared<PlayerData>().VerifyData();
    Shared<InfoData>().VerifyData();
    Shared<RemoteData>().VerifyData();
    Shared<TrackingUser>().Initialization();
}

bool GameStorage::IsExits() const {
    return Shared<PlayerData>().IsExits() && Shared<InfoData>().IsExits() && Shared<RemoteData>().IsExits();
}

bool GameStorage::Save() {
    if (!IsExits()) return false;
    // Must come before EditorSave, which copies the records as they are at that moment.
    Shared<InfoData>().Value().lastActiveTime = Clock::UtcStamp();
    TrackingUser::SetDynamicContent(Shared<PlayerData>().Value(), Shared<InfoData>().Value());
    return EditorSave();
}

bool GameStorage::EditorSave() {
    const SaveData live{Shared<PlayerData>().Value(), Shared<InfoData>().Value(),
                        Shared<RemoteData>().Value()};
    return PrefsDataUtilities::Save(live, k_Path);
}

void GameStorage::Delete() {
    // Damaged copies and the live records stay, so a later Save can write the document again.
    PrefsDataUtilities::Delete(k_Path);
}

void GameStorage::DeleteAll() {
    Prefs().DeleteAll();
    Prefs().Save();
}

}  // namespace mm
