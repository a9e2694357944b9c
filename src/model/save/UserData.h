#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Shared.h"
#include "model/economy/PlayerResources.h"
#include "model/save/RPGData.h"

// The three records of the save document and their holders, each of which is a Shared<T>(). A record is
// changed in place, and reaches the disk at the next GameStorage::Save.
namespace mm {

class IRemoteConfig;

template <class Record>
class UserData : public Object {
public:
    using Data = Record;

    Record& Value() { return record; }
    const Record& Value() const { return record; }
    // The record has been read and verified. Until then it holds the defaults, or what was read unchecked.
    bool IsExits() const { return isInitialization; }

    // For GameStorage.
    void Initialization(Record loaded) { record = std::move(loaded); }
    void VerifyData() { isInitialization = true; }

private:
    Record record;
    bool isInitialization = false;
};

struct PlayerRecord {
    RPGData rpg;
    PlayerResources resources;
    DailyRewardData dailyReward;
    // Special chests opened since the last guaranteed Epic.
    int currentEpicHardPity = 0;
    bool isShowTutorialHero = false;
};

class PlayerData final : public UserData<PlayerRecord> {
public:
    RPGData& GetRPG() { return Value().rpg; }
    PlayerResources& GetPlayerResources() { return Value().resources; }
};

struct InfoRecord {
    bool removeAds = false;
    int session = 0;
    // When the game was last saved.
    Timestamp lastActiveTime = 0;
    int iapCount = 0;
    float iapTotalValue = 0;
    // Interstitial ads shown, and rewarded ads earned.
    int fullAdsCount = 0;
    int fullRewardCount = 0;
    // The stars that the player gave the game; 0 for none yet.
    int rateCount = 0;
    bool needShowPopupRate = false;
};

class InfoData final : public UserData<InfoRecord> {
public:
    // Makes the rate popup due, unless the player has given a good rating already.
    void NeedShowPopupRate();
};

struct RemoteRecord {
    // The direct ad network's bidding unit ids.
    std::optional<std::vector<std::string>> idAdMobBidding;
    // Seconds between interstitials.
    float adsInterval = 20;
    // The mediation's names for the direct ad network.
    std::vector<std::string> networkAdMob{"Google AdMob", "Google AdMob Native", "AdMob Native", "AdMob"};
};

class RemoteData final : public UserData<RemoteRecord> {
public:
    // Takes over the remote values. One that is empty, or no finite number, leaves the record's as it is.
    void OverriderData(const IRemoteConfig& config);
    // The same for one whole number.
    static void UpdateIntValue(const IRemoteConfig& config, std::string_view key, int& value);
};

}  // namespace mm
