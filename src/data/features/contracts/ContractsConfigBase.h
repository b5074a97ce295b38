#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/text/EnumNames.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ServerData
{

class IValueEntity;
class CConsumableValueEntity;

enum class EContractType : int
{
    None = 0,
    Daily = 1,
    Weekly = 2,
    LiveEvent = 3,
};
ENUM_NAMES(EContractType, None, Daily, Weekly, LiveEvent)

enum class EContractId : int
{
    None = 0,
    CompleteXCampaignMissions = 1,
    CompleteXBossMissions = 2,
    CompleteXDefendMissions = 3,
    GetXHeadshots = 4,
    UpgradeAnyWeaponXTimes = 5,
    CompleteAllWeeklyContracts = 6,
    CompleteAllDailyContractsXTimes = 7,
    CompleteDailyContractXTimes = 8,
    CompleteAnyMission = 9,
    CompleteChapter = 10,
    CompleteXDuelMissions = 11,
    WatchAdsXTimes = 12,
    CompleteAllEventContracts = 13,
    GetXExplosiveKills = 14,
    GetXMovingKills = 15,
};
ENUM_NAMES(EContractId, None, CompleteXCampaignMissions, CompleteXBossMissions, CompleteXDefendMissions, GetXHeadshots,
           UpgradeAnyWeaponXTimes, CompleteAllWeeklyContracts, CompleteAllDailyContractsXTimes, CompleteDailyContractXTimes,
           CompleteAnyMission, CompleteChapter, CompleteXDuelMissions, WatchAdsXTimes, CompleteAllEventContracts, GetXExplosiveKills,
           GetXMovingKills)

/// One instance of a contract: its target and reward. The main contract of a list is completed by completing the
/// others, so the contracts model replaces its target by their number.
struct CContractConfig
{
    int MaxProgress = 0;
    /// The instance's index within its id's list, from 0.
    int Slot = 0;
    bool IsMain = false;
    /// A consumable throughout the table; the soft-currency hook replaces it.
    std::shared_ptr<IValueEntity> Reward;
};

/// A contract id's instances in slot order, by id in the order the ids were added.
using CContractsMap = Platform::COrderedMap<EContractId, std::vector<CContractConfig>>;

/// The contracts table: daily and weekly contracts, and the live-event contracts in variants of which one is active.
class CContractsConfigBase
{
public:
    static constexpr int BaselineVariant = 0;

    /// Fills the live-event variants of a config.
    class CLiveEventContractsBuilder
    {
    public:
        explicit CLiveEventContractsBuilder(std::map<int, CContractsMap>& contractsByVariant) : _contractsByVariant(contractsByVariant) {}

        /// Throws std::invalid_argument for a variant added before.
        CLiveEventContractsBuilder& AddVariant(int variant);
        /// Throws std::logic_error before the first AddVariant.
        CLiveEventContractsBuilder& AddContract(EContractId id, int maxProgress, int countPoints);
        /// A main CompleteAllEventContracts instance. Throws std::logic_error before the first AddVariant.
        CLiveEventContractsBuilder& AddMainContract(int countPoints);

    private:
        CContractsMap& CurrentVariant();

        std::map<int, CContractsMap>& _contractsByVariant;
        std::optional<int> _currentVariant;
    };

    CContractsConfigBase();
    virtual ~CContractsConfigBase() = default;

    /// Live-event look-ups answer from the active variant, else from the baseline variant (created empty when
    /// missing). Throws std::invalid_argument for a type without contracts.
    const CContractsMap& GetContractsByType(EContractType type);
    /// The instance of a slot, or null.
    const CContractConfig* GetConfig(EContractId id, EContractType type, int slot);
    /// Throws std::out_of_range for an instance that is not configured.
    int GetMaxContractProgress(EContractId id, EContractType type, int slot);
    /// Throws std::out_of_range for an instance that is not configured, CCastError for a reward that is no consumable.
    std::shared_ptr<CConsumableValueEntity> GetContractReward(EContractId id, EContractType type, int slot);
    bool IsContractTypeCorrect(EContractId id, EContractType type);
    int GetInstanceCount(EContractId id, EContractType type);

    void SetLiveEventContractsVariant(int variant) { _liveEventVariant = variant; }
    /// Scales every soft-currency reward, never below 1. Each call scales the current values again.
    void SetupAbTest(float scRewardCoefficient);

protected:
    /// A main instance of target 1; throws std::out_of_range for a type without a map (only daily and weekly have one).
    void AddContractMain(EContractId id, EContractType type, std::shared_ptr<IValueEntity> reward);
    void AddDailyContract(EContractId id, int maxProgress, std::shared_ptr<IValueEntity> reward);
    void AddWeeklyContract(EContractId id, int maxProgress, std::shared_ptr<IValueEntity> reward);
    static void AddContract(CContractsMap& contracts, EContractId id, int maxProgress, std::shared_ptr<IValueEntity> reward, bool isMain);
    CLiveEventContractsBuilder GetLiveEventContractsBuilder() { return CLiveEventContractsBuilder(_liveEventContractsByVariant); }

private:
    CContractsMap& GetContractsMap(EContractType type);

    Platform::COrderedMap<EContractType, CContractsMap> _contractsMap;
    // A node map, so that a map handed out stays valid when a look-up creates the baseline variant.
    std::map<int, CContractsMap> _liveEventContractsByVariant;
    int _liveEventVariant = 0;
};

} // namespace ServerData
