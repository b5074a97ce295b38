/*
 * Declares the owner of the side-job board and career. Initialize subscribes to the signals that
 * can renew the board, and Setup binds the user and loads the record. Callers then read the board,
 * choose clients, have missions assigned before asking for them, and complete clients after a win.
 * The board, the look rotations and the career index are exposed through getters. The same clients
 * are held in a list per type and in one overall list, which have to change together.
 */
#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/modes/CareerRewardConfig.h"
#include "data/campaign/modes/SideJobConfigBase.h"
#include "game/player/sidejob/CareerBoost.h"
#include "game/player/sidejob/RandomIndexRotation.h"
#include "game/player/sidejob/SideJobClient.h"
#include "game/player/sidejob/SideJobRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CMissionId;
class CPlayModesConfigBase;
class CSideJobConfig;
class IBonusValue;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
class CSoftCurrencyInflationHandler;
class CUser;
class IRemoteConfig;
class IUnlockConditionManager;
struct CGameModeLoadedSignal;
struct CLocalTimeMidnightSignal;
struct CServerConnectResponseSignal;

/// The player's side jobs: each local day a fresh board of survive and target clients, the rotation of their looks,
/// the missions handed out to them, and the career their finished jobs climb.
class CUserSideJob final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using EMissionType = ServerData::EMissionType;
    using CClients = std::vector<std::shared_ptr<CSideJobClient>>;
    using CBonusValues = std::vector<std::shared_ptr<ServerData::IBonusValue>>;

    CUserSideJob(CSoftCurrencyInflationHandler& inflationHandler, IUnlockConditionManager& unlockConditionManager,
                 const CResourceConfigs& resourceConfigs, const ServerData::CPlayModesConfigBase& playModesConfig,
                 IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;
    void Setup(CUser& user, const SSideJobRecord* data);

    bool IsActive() const;
    // Refers to the live list, which a refresh empties and refills, so do not iterate it across
    // one; GetClients returns a copy.
    const CClients& Clients() const { return _allClients; }
    CClients GetClients(EMissionType jobType) const;
    std::shared_ptr<CSideJobClient> GetChosenClientOrDefault(EMissionType jobType) const;
    // Null until a client is completed after Setup. The client may no longer be on the board.
    std::shared_ptr<CSideJobClient> GetLastCompletedClientOrDefault() const { return _lastCompletedClient; }
    bool AreAllClientsComplete(EMissionType jobType) const;
    int GetNextMissionIndex(EMissionType jobType) const;
    std::optional<int> GetMapBackgroundIndexOrDefault(EMissionType jobType) const;
    const std::vector<int>& UsedMapBackgroundIndices() const { return _mapBackgroundRotation.UsedIndices(); }
    const std::vector<int>& UsedAvatarIndices() const { return _avatarRotation.UsedIndices(); }
    const std::vector<int>& UsedNameIndices() const { return _nameRotation.UsedIndices(); }
    // The local midnight the board is stamped with, not the moment it was generated.
    std::int64_t ClientsGenerationTime() const { return _clientsGenerationTime; }
    bool IsClientsSeen() const { return _isClientsSeen; }
    int NextCareerRewardIndex() const { return _nextCareerRewardIndex; }
    const std::vector<CCareerBoost>& CareerBoosts() const { return _careerBoosts; }

    // The client must not be null.
    void ChooseClient(const std::shared_ptr<CSideJobClient>& client);
    void MarkClientsSeen();
    /// A new board for one job type, offered for watching an ad.
    void RefreshClients(EMissionType jobType);
    // Sends a change signal only when it really assigns a mission.
    void EnsureMissionAssigned(CSideJobClient& client);
    /// Throws when the client has no mission yet.
    const ServerData::CMissionId& GetClientMission(const CSideJobClient& client) const;
    void CompleteChosenClient(EMissionType jobType);
    void AddXpToLastCompletedClient(int extraXp);
    // The base XP times the difficulty's multiplier, rounded to a whole number.
    int GetJobMissionXp(ServerData::ESideJobDifficulty difficulty) const;
    int GetJobMissionBaseXp() const;

    // Career
    int GetCareerXp() const;
    const ServerData::CCareerRewardConfig& GetNextCareerReward() const;
    int GetXpTargetForNextCareerReward() const;
    // Together with the next target this gives the range the current career step spans.
    int GetXpTargetForPreviousCareerReward() const;
    bool CanClaimNextCareerReward() const;
    bool TryClaimNextCareerReward();
    /// Moves the career past a briefcase whose rewards the claim-prize screen has booked itself.
    bool TryClaimNextCareerRewardGrantedExternally();
    bool AreBoostsEnabled() const;
    // Counts stored boosts even while they are switched off, unlike the getters below.
    float GetBoostValuesSum(ServerData::ECareerBoostId boostId) const;
    CBonusValues GetGameplayData() const;
    float GetEnergyRegenTimeReduction() const;
    int GetExtraBossMissionStars() const;
    float GetPerkDurationBonusSeconds(ServerData::EPerkId perk) const;

private:
    const ServerData::CSideJobConfig& Config() const;
    void OnServerConnectResponse(const CServerConnectResponseSignal& signal);
    void OnLocalTimeMidnight(const CLocalTimeMidnightSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void TryRefreshClientsBySignal();
    std::int64_t GetNextLocalMidnightInSeconds() const;
    void RefreshAllClients(std::int64_t generationTime);
    void GenerateClients(EMissionType jobType);
    ServerData::ESideJobDifficulty RollSurviveDifficulty() const;
    int PickNextMapBackgroundIndex();
    void SetUnifiedMapBackground();
    void GenerateClientVisuals(const CClients& clients);
    void TryAutoChooseClient(EMissionType jobType);
    int AdvanceNextMissionIndex(EMissionType jobType, int count);
    void AddCareerBoost(const ServerData::CCareerRewardConfig& reward);
    void GrantBriefcase(const ServerData::CCareerRewardConfig& reward);
    float EnabledBoostSum(ServerData::ECareerBoostId boostId) const;

    // The references are kept, not owned, so what they refer to must outlive this object.
    CSoftCurrencyInflationHandler& _inflationHandler;
    IUnlockConditionManager& _unlockConditionManager;
    const CResourceConfigs& _resourceConfigs;
    const ServerData::CPlayModesConfigBase& _playModesConfig;
    IRemoteConfig& _remoteConfig;
    OrvaneEngine::IEventBus& _eventBus;
    // Bound in Setup, not in the constructor; GetCareerXp tests it first.
    Platform::CServiceRef<CUser> _user;

    // Shares its client objects with _allClients. A refresh must remove clients from both, or one
    // list would show clients the other has dropped.
    Platform::COrderedMap<EMissionType, CClients> _clientsByType;
    CClients _allClients;
    // No entry means that no background is set for the type.
    Platform::COrderedMap<EMissionType, int> _mapBackgroundIndex;
    // Outlives board refreshes, and a type without an entry counts as 0. A value from a record may
    // lie outside the mission list until AdvanceNextMissionIndex wraps it.
    Platform::COrderedMap<EMissionType, int> _nextMissionIndex;
    CRandomIndexRotation _mapBackgroundRotation;
    CRandomIndexRotation _avatarRotation;
    CRandomIndexRotation _nameRotation;
    // New rewards add to an existing entry with the same boost and perk instead of creating a
    // second one.
    std::vector<CCareerBoost> _careerBoosts;
    // Starts at 0 and grows by one with each claim.
    int _nextCareerRewardIndex = 0;
    // Shared ownership keeps the client alive after a refresh has dropped it from the board, so
    // late XP can still be added. Setup with a record resets it.
    std::shared_ptr<CSideJobClient> _lastCompletedClient;
    // One stamp serves both job types. The initial 0 is older than a positive midnight, so the
    // first signal fills the board.
    std::int64_t _clientsGenerationTime = 0;
    // Reset when a signal renews the board for a new day.
    bool _isClientsSeen = false;
};

} // namespace Morvik
