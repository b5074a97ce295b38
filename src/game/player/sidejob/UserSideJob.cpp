/*
 * Builds and tracks the side-job board and the career rewards behind it. Setup restores a record;
 * after that, three event-bus signals compare the board's stored midnight with the current one and
 * rebuild the board when it is older. A client is then chosen, given a mission on its first start
 * and completed after a win, which chooses the next one. Career claims compare the player's career
 * XP with the next reward's target and move one index forward. Claimed boosts add up in a list
 * that the gameplay getters read while the remote switch is on.
 */
#include "game/player/sidejob/UserSideJob.h"

#include "platform/core/RandomSource.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/math/Math.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/campaign/modes/SideJobConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/CountBonusValue.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/PercentBonusValue.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/unlocks/UnlockConditionManager.h"

#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

namespace
{
// The order matters: a full refresh generates survive clients first, so they lead the list of all
// clients.
constexpr std::array<EMissionType, 2> SideJobTypes{EMissionType::Survive, EMissionType::Target};
}

CUserSideJob::CUserSideJob(CSoftCurrencyInflationHandler& inflationHandler, IUnlockConditionManager& unlockConditionManager,
                           const CResourceConfigs& resourceConfigs, const CPlayModesConfigBase& playModesConfig,
                           IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
    : _inflationHandler(inflationHandler),
      _unlockConditionManager(unlockConditionManager),
      _resourceConfigs(resourceConfigs),
      _playModesConfig(playModesConfig),
      _remoteConfig(remoteConfig),
      _eventBus(eventBus)
{
}

// Looked up on each call and never returns null, so callers use the result unchecked.
const CSideJobConfig& CUserSideJob::Config() const
{
    const auto* config = _playModesConfig.GetGameMode<CSideJobConfig>(EPlayModeId::SideJob);
    if (!config)
    {
        throw std::logic_error("The side-job play mode has no side-job config");
    }
    return *config;
}

void CUserSideJob::Initialize()
{
    _eventBus.Subscribe(this, &CUserSideJob::OnServerConnectResponse);
    _eventBus.Subscribe(this, &CUserSideJob::OnLocalTimeMidnight);
    _eventBus.Subscribe(this, &CUserSideJob::OnGameModeLoaded);
}

// Without a record only the user is stored; the generation time keeps its initial 0, so the first
// signal with a later midnight builds a board. With a record the old clients are replaced, and no
// signal is sent.
void CUserSideJob::Setup(CUser& user, const SSideJobRecord* data)
{
    _user = &user;
    if (!data)
    {
        return;
    }
    _nextMissionIndex.Insert(EMissionType::Target, data->NextTargetMissionIndex);
    _nextMissionIndex.Insert(EMissionType::Survive, data->NextSurviveMissionIndex);
    _nextCareerRewardIndex = data->NextCareerRewardIndex;
    _careerBoosts.clear();
    for (const SCareerBoostRecord& boost : data->CareerBoosts)
    {
        _careerBoosts.emplace_back(boost.Id, boost.TargetPerk, boost.Value);
    }
    _clientsByType.Clear();
    _allClients.clear();
    _lastCompletedClient = nullptr;
    _clientsGenerationTime = data->ClientsGenerationTime;
    for (const SSideJobClientRecord& record : data->Clients)
    {
        auto client = std::make_shared<CSideJobClient>(record.MissionType, record.Difficulty);
        client->SetState(record.State);
        if (record.MissionIndex >= 0)
        {
            client->AssignMission(record.MissionIndex);
        }
        if (data->IsLocalSave)
        {
            client->SetVisuals(record.AvatarIndex, record.NameIndex);
        }
        // Both containers share the same object, so a state change made through one is seen
        // through the other.
        _clientsByType[record.MissionType].push_back(client);
        _allClients.push_back(client);
    }
    // Cleared first so that a stored -1 leaves no entry, which GetMapBackgroundIndexOrDefault
    // reports as nullopt.
    _mapBackgroundIndex.Clear();
    if (data->IsLocalSave)
    {
        _isClientsSeen = data->ClientsSeen;
        if (data->SurviveMapBackgroundIndex >= 0)
        {
            _mapBackgroundIndex.Insert(EMissionType::Survive, data->SurviveMapBackgroundIndex);
        }
        if (data->TargetMapBackgroundIndex >= 0)
        {
            _mapBackgroundIndex.Insert(EMissionType::Target, data->TargetMapBackgroundIndex);
        }
        _mapBackgroundRotation.Setup(&data->UsedMapBackgroundIndices);
        _avatarRotation.Setup(&data->UsedAvatarIndices);
        _nameRotation.Setup(&data->UsedNameIndices);
    }
    else
    {
        // A server record's looks are not used, so they are drawn anew. This has to follow the
        // loop above, which fills the client list.
        SetUnifiedMapBackground();
        GenerateClientVisuals(_allClients);
    }
}

bool CUserSideJob::IsActive() const
{
    return _unlockConditionManager.IsUnlocked(EUnlockConditionId::SideJobUnlock);
}

// Returns a copy of the list, empty for a type without clients, but the pointers lead to the live
// clients.
CUserSideJob::CClients CUserSideJob::GetClients(EMissionType jobType) const
{
    const auto* clients = _clientsByType.Find(jobType);
    return clients ? *clients : CClients{};
}

std::shared_ptr<CSideJobClient> CUserSideJob::GetChosenClientOrDefault(EMissionType jobType) const
{
    for (const auto& client : GetClients(jobType))
    {
        if (client->State() == ESideJobClientState::Chosen)
        {
            return client;
        }
    }
    return nullptr;
}

// Also true when the type has no clients at all.
bool CUserSideJob::AreAllClientsComplete(EMissionType jobType) const
{
    for (const auto& client : GetClients(jobType))
    {
        if (client->State() != ESideJobClientState::Complete)
        {
            return false;
        }
    }
    return true;
}

int CUserSideJob::GetNextMissionIndex(EMissionType jobType) const
{
    const int* index = _nextMissionIndex.Find(jobType);
    return index ? *index : 0;
}

std::optional<int> CUserSideJob::GetMapBackgroundIndexOrDefault(EMissionType jobType) const
{
    const int* index = _mapBackgroundIndex.Find(jobType);
    return index ? std::optional<int>(*index) : std::nullopt;
}

void CUserSideJob::OnServerConnectResponse(const CServerConnectResponseSignal&)
{
    TryRefreshClientsBySignal();
}

void CUserSideJob::OnLocalTimeMidnight(const CLocalTimeMidnightSignal&)
{
    TryRefreshClientsBySignal();
}

void CUserSideJob::OnGameModeLoaded(const CGameModeLoadedSignal&)
{
    TryRefreshClientsBySignal();
}

std::int64_t CUserSideJob::GetNextLocalMidnightInSeconds() const
{
    const auto response = _eventBus.ProcessTask<CGetLocalMidnightRequest, CGetLocalMidnightResponse>(CGetLocalMidnightRequest());
    return response.value().MidnightLocalTime.InSeconds();
}

// The board is stamped with a midnight, not with the moment it was made. With a stamp of 86400, an
// answer of 86400 keeps the board and 172800 replaces it. Repeated signals on the same day
// therefore do nothing.
void CUserSideJob::TryRefreshClientsBySignal()
{
    const std::int64_t midnight = GetNextLocalMidnightInSeconds();
    if (_clientsGenerationTime < midnight)
    {
        _isClientsSeen = false;
        RefreshAllClients(midnight);
    }
}

// Clients of both types must exist before the looks are drawn, so that one batch covers the whole
// board. The signal goes last, when clients are already chosen. Mission indices are not reset, so
// the mission order carries on from day to day.
void CUserSideJob::RefreshAllClients(std::int64_t generationTime)
{
    _clientsByType.Clear();
    _allClients.clear();
    _clientsGenerationTime = generationTime;
    for (EMissionType type : SideJobTypes)
    {
        GenerateClients(type);
    }
    SetUnifiedMapBackground();
    GenerateClientVisuals(_allClients);
    for (EMissionType type : SideJobTypes)
    {
        TryAutoChooseClient(type);
    }
    _eventBus.Send(CSideJobClientsRefreshedSignal());
}

// Replaces the clients of one type and leaves those of the other with their state, looks and
// background.
void CUserSideJob::RefreshClients(EMissionType jobType)
{
    std::erase_if(_allClients, [jobType](const auto& client) { return client->MissionType() == jobType; });
    _clientsByType[jobType].clear();
    _clientsGenerationTime = GetNextLocalMidnightInSeconds();
    GenerateClients(jobType);
    _mapBackgroundIndex.Insert(jobType, PickNextMapBackgroundIndex());
    GenerateClientVisuals(GetClients(jobType));
    TryAutoChooseClient(jobType);
    _eventBus.Send(CSideJobClientsRefreshedSignal(jobType));
}

void CUserSideJob::GenerateClients(EMissionType jobType)
{
    const CSideJobConfig& config = Config();
    // The + 1 lets the configured maximum itself be drawn, as the upper bound is exclusive.
    const int count = Platform::CRandomSource::Global().Next(config.MinClientsPerRefresh, config.MaxClientsPerRefresh + 1);
    for (int i = 0; i < count; ++i)
    {
        ESideJobDifficulty difficulty = ESideJobDifficulty::Base;
        if (jobType == EMissionType::Survive)
        {
            // The first three clients take the enum values 0, 1 and 2 in turn, and later ones are
            // rolled. A count of 5 gives 0, 1, 2 and two rolls; a count of 2 gives just 0 and 1.
            // The cast relies on those values existing in the enum.
            difficulty = i < 3 ? static_cast<ESideJobDifficulty>(i) : RollSurviveDifficulty();
        }
        auto client = std::make_shared<CSideJobClient>(jobType, difficulty);
        _clientsByType[jobType].push_back(client);
        _allClients.push_back(client);
    }
}

// Picks by running sum, so the chances are weights and need not add up to 100. With 50, 30 and 20,
// a roll of 65 passes the first sum of 50 and stops at the second, 80.
ESideJobDifficulty CUserSideJob::RollSurviveDifficulty() const
{
    const auto& difficulties = Config().SurviveDifficulties();
    int total = 0;
    for (const SSurviveDifficulty& difficulty : difficulties)
    {
        total += difficulty.ChancePercent;
    }
    // An empty table or all-zero chances leave no range to roll in.
    if (total <= 0)
    {
        return ESideJobDifficulty::Base;
    }
    const int roll = Platform::CRandomSource::Global().Next(0, total);
    int sum = 0;
    for (const SSurviveDifficulty& difficulty : difficulties)
    {
        sum += difficulty.ChancePercent;
        if (roll < sum)
        {
            return difficulty.Difficulty;
        }
    }
    // Not reached while the roll is below the total, because the last running sum equals that
    // total.
    return ESideJobDifficulty::Base;
}

int CUserSideJob::PickNextMapBackgroundIndex()
{
    _mapBackgroundRotation.BeginBatch();
    return _mapBackgroundRotation.PickNextAndMarkUsed(_resourceConfigs.SideJobClientsVisual.MapBackgroundCount());
}

void CUserSideJob::SetUnifiedMapBackground()
{
    // One draw serves both types; drawing per type would use up two indices and could give
    // different backgrounds.
    const int index = PickNextMapBackgroundIndex();
    _mapBackgroundIndex.Insert(EMissionType::Survive, index);
    _mapBackgroundIndex.Insert(EMissionType::Target, index);
}

void CUserSideJob::GenerateClientVisuals(const CClients& clients)
{
    const CSideJobClientsVisualConfig& visuals = _resourceConfigs.SideJobClientsVisual;
    // Each batch is opened once for the whole list, not per client.
    _avatarRotation.BeginBatch();
    _nameRotation.BeginBatch();
    for (const auto& client : clients)
    {
        const int avatar = _avatarRotation.PickNextAndMarkUsed(visuals.ClientAvatarCount());
        const int name = _nameRotation.PickNextAndMarkUsed(visuals.ClientNamesCount);
        client->SetVisuals(avatar, name);
    }
}

// Takes the first open client in list order and does nothing if one is already chosen. When the
// rest are complete, none is chosen. It sends no signal, which is left to the callers.
void CUserSideJob::TryAutoChooseClient(EMissionType jobType)
{
    if (GetChosenClientOrDefault(jobType))
    {
        return;
    }
    for (const auto& client : GetClients(jobType))
    {
        if (client->State() == ESideJobClientState::NotChosen)
        {
            client->SetState(ESideJobClientState::Chosen);
            return;
        }
    }
}

void CUserSideJob::ChooseClient(const std::shared_ptr<CSideJobClient>& client)
{
    // Runs before the new state is set, so that choosing the client already chosen still ends with
    // it chosen.
    for (const auto& other : GetClients(client->MissionType()))
    {
        if (other->State() == ESideJobClientState::Chosen)
        {
            other->SetState(ESideJobClientState::NotChosen);
        }
    }
    client->SetState(ESideJobClientState::Chosen);
    _eventBus.Send(CSideJobClientsChangedSignal());
}

void CUserSideJob::MarkClientsSeen()
{
    // Keeps the signal to one per unseen board.
    if (_isClientsSeen)
    {
        return;
    }
    _isClientsSeen = true;
    _eventBus.Send(CSideJobClientsSeenSignal());
}

// Returns the index to use now and stores the one after it. With 5 missions, a stored 7 gives 2
// and stores 3, while a stored -1 gives 4 and stores 0.
int CUserSideJob::AdvanceNextMissionIndex(EMissionType jobType, int count)
{
    const int stored = GetNextMissionIndex(jobType);
    // Avoids a modulo by zero. The index still moves on, and GetClientMission throws later if the
    // list is still empty.
    if (count <= 0)
    {
        _nextMissionIndex.Insert(jobType, stored + 1);
        return stored;
    }
    // A stored index may be negative or past the list after the table shrank: keep it within the list.
    int result = stored % count;
    if (result < 0)
    {
        result += count;
    }
    _nextMissionIndex.Insert(jobType, (result + 1) % count);
    return result;
}

// Moves the type's rotation once per client: later calls find the index set and return without a
// signal.
void CUserSideJob::EnsureMissionAssigned(CSideJobClient& client)
{
    if (client.MissionIndex())
    {
        return;
    }
    const int count = static_cast<int>(Config().GetMissions(client.MissionType()).size());
    client.AssignMission(AdvanceNextMissionIndex(client.MissionType(), count));
    _eventBus.Send(CSideJobClientsChangedSignal());
}

const CMissionId& CUserSideJob::GetClientMission(const CSideJobClient& client) const
{
    if (!client.MissionIndex())
    {
        throw std::logic_error("Client has no mission assigned - call EnsureMissionAssigned first.");
    }
    const auto& missions = Config().GetMissions(client.MissionType());
    if (missions.empty())
    {
        throw std::out_of_range("The side-job table has no " + Platform::EnumName(client.MissionType()) + " missions");
    }
    const int count = static_cast<int>(missions.size());
    // Wrapped again because the list may have changed since the index was assigned: index 7 in a
    // list of 5 gives position 2, and -1 gives 4.
    int position = *client.MissionIndex() % count;
    if (position < 0)
    {
        position += count;
    }
    return missions[static_cast<std::size_t>(position)];
}

void CUserSideJob::CompleteChosenClient(EMissionType jobType)
{
    const auto client = GetChosenClientOrDefault(jobType);
    if (!client)
    {
        return;
    }
    client->SetAwardedXp(GetJobMissionXp(client->Difficulty()));
    // Has to precede TryAutoChooseClient, which returns at once while a client of the type is
    // still chosen.
    client->SetState(ESideJobClientState::Complete);
    _lastCompletedClient = client;
    TryAutoChooseClient(jobType);
    _eventBus.Send(CSideJobClientsChangedSignal());
}

// Raises only the figure kept on the client; it does not grant career XP.
void CUserSideJob::AddXpToLastCompletedClient(int extraXp)
{
    if (!_lastCompletedClient)
    {
        return;
    }
    _lastCompletedClient->AddAwardedXp(extraXp);
    _eventBus.Send(CSideJobClientsChangedSignal());
}

int CUserSideJob::GetJobMissionXp(ESideJobDifficulty difficulty) const
{
    const CSideJobConfig& config = Config();
    // A multiplier of 1.5 on a base of 50 gives 75; fractions are rounded only after the product.
    const float xp = config.GetCareerXpMultiplier(difficulty) * static_cast<float>(config.JobMissionBaseXp());
    return OrvaneEngine::CMath::RoundToInt(xp);
}

int CUserSideJob::GetJobMissionBaseXp() const
{
    return Config().JobMissionBaseXp();
}

int CUserSideJob::GetCareerXp() const
{
    // No user is known before Setup, so the career reads as empty.
    if (!_user)
    {
        return 0;
    }
    return _user->OwnedValueEntities().GetConsumable(EValueEntity::CareerXp)->Count();
}

const CCareerRewardConfig& CUserSideJob::GetNextCareerReward() const
{
    return Config().GetCareerReward(_nextCareerRewardIndex);
}

int CUserSideJob::GetXpTargetForNextCareerReward() const
{
    return Config().GetXpTargetForReward(_nextCareerRewardIndex);
}

int CUserSideJob::GetXpTargetForPreviousCareerReward() const
{
    // The first reward has no predecessor, so its range starts at 0 and the table is never asked
    // for index -1.
    return _nextCareerRewardIndex == 0 ? 0 : Config().GetXpTargetForReward(_nextCareerRewardIndex - 1);
}

// Claiming takes no XP away here. With 300 XP and targets of 100, 250 and 400, two claims succeed
// in turn and the third is refused.
bool CUserSideJob::CanClaimNextCareerReward() const
{
    return IsActive() && GetCareerXp() >= GetXpTargetForNextCareerReward();
}

bool CUserSideJob::TryClaimNextCareerReward()
{
    if (!CanClaimNextCareerReward())
    {
        return false;
    }
    // Fetched before the index moves, since GetNextCareerReward reads that index.
    const CCareerRewardConfig& reward = GetNextCareerReward();
    const int index = _nextCareerRewardIndex;
    // Moved on before any signal is sent, so a handler that reads it finds the next reward; the
    // claimed index travels in the signal.
    _nextCareerRewardIndex = index + 1;
    switch (reward.Type())
    {
    case ECareerRewardType::TopSecretFile:
        AddCareerBoost(reward);
        break;
    case ECareerRewardType::Briefcase:
        GrantBriefcase(reward);
        break;
    default:
        throw std::invalid_argument(Platform::Format("Unknown career reward type: {0}", Platform::EnumName(reward.Type())));
    }
    _eventBus.Send(CCareerRewardClaimedSignal(reward, index));
    return true;
}

bool CUserSideJob::TryClaimNextCareerRewardGrantedExternally()
{
    if (!CanClaimNextCareerReward())
    {
        return false;
    }
    const CCareerRewardConfig& reward = GetNextCareerReward();
    // Checked before the index moves, so the throw leaves the career where it was.
    if (reward.Type() != ECareerRewardType::Briefcase)
    {
        throw std::invalid_argument(
            Platform::Format("Only briefcase career rewards can be granted externally, got: {0}", Platform::EnumName(reward.Type())));
    }
    const int index = _nextCareerRewardIndex;
    _nextCareerRewardIndex = index + 1;
    _eventBus.Send(CCareerRewardClaimedSignal(reward, index));
    return true;
}

void CUserSideJob::GrantBriefcase(const CCareerRewardConfig& reward)
{
    // Works on a copy, which keeps the adjusted amounts apart from the configured rewards.
    auto entities = _inflationHandler.GetModifiedRewards(reward.GetRewardsCopy());
    _eventBus.Send(CEntitiesGainedSignal(EEntityModificationSource::SideJob, std::string(), {}, std::move(entities)));
}

// Merges by boost and target perk together. Two rewards of 0.5 for the same pair become one entry
// of 1.0, while another perk gets an entry of its own.
void CUserSideJob::AddCareerBoost(const CCareerRewardConfig& reward)
{
    bool found = false;
    for (CCareerBoost& boost : _careerBoosts)
    {
        if (boost.Id() == reward.BoostId() && boost.TargetPerk() == reward.TargetPerk())
        {
            boost.AddValue(reward.BoostValue());
            found = true;
            break;
        }
    }
    if (!found)
    {
        _careerBoosts.emplace_back(reward.BoostId(), reward.TargetPerk(), reward.BoostValue());
    }
    _eventBus.Send(CCareerBoostsChangedSignal());
    if (reward.BoostId() == ECareerBoostId::EnergyRegen)
    {
        _eventBus.Send(CEnergyGenerationTimeChangedSignal());
    }
}

// A remote value of 0 switches the boosts off; they stay stored and count again once it is
// non-zero.
bool CUserSideJob::AreBoostsEnabled() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::SideJobUnlockLevel).IntValue != 0;
}

// Ignores both the remote switch and the target perk; EnabledBoostSum adds the switch.
float CUserSideJob::GetBoostValuesSum(ECareerBoostId boostId) const
{
    float sum = 0.0f;
    for (const CCareerBoost& boost : _careerBoosts)
    {
        if (boost.Id() == boostId)
        {
            sum += boost.Value();
        }
    }
    return sum;
}

float CUserSideJob::EnabledBoostSum(ECareerBoostId boostId) const
{
    return AreBoostsEnabled() ? GetBoostValuesSum(boostId) : 0.0f;
}

CUserSideJob::CBonusValues CUserSideJob::GetGameplayData() const
{
    CBonusValues values;
    if (!AreBoostsEnabled())
    {
        return values;
    }
    const float reload = GetBoostValuesSum(ECareerBoostId::ReloadSpeed);
    if (reload > 0.0f)
    {
        values.push_back(CPercentBonusValue::CreateNew(EBonusValueId::ReloadSpeed, reload));
    }
    // Rounded after summing, as the bonus is a whole count: a sum of 1.6 gives 2, while 0.4 gives
    // 0 and adds no entry.
    const int magazine = OrvaneEngine::CMath::RoundToInt(GetBoostValuesSum(ECareerBoostId::MagazineSize));
    if (magazine > 0)
    {
        values.push_back(CCountBonusValue::CreateNew(EBonusValueId::MagazineSize, magazine));
    }
    return values;
}

float CUserSideJob::GetEnergyRegenTimeReduction() const
{
    return EnabledBoostSum(ECareerBoostId::EnergyRegen);
}

int CUserSideJob::GetExtraBossMissionStars() const
{
    return OrvaneEngine::CMath::RoundToInt(EnabledBoostSum(ECareerBoostId::BossMissionStar));
}

float CUserSideJob::GetPerkDurationBonusSeconds(EPerkId perk) const
{
    if (!AreBoostsEnabled())
    {
        return 0.0f;
    }
    // Summed here because GetBoostValuesSum would mix the durations of different perks.
    float sum = 0.0f;
    for (const CCareerBoost& boost : _careerBoosts)
    {
        if (boost.Id() == ECareerBoostId::PerkDuration && boost.TargetPerk() == perk)
        {
            sum += boost.Value();
        }
    }
    return sum;
}

} // namespace Morvik
