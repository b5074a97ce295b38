/*
 * Keeps the player's contract lists and drives them from bus traffic. Setup restores them from the
 * save; server connect, server midnight and game-mode loading lead to TryGenerateContracts for the
 * daily and weekly lists, and a live-event state change makes or clears the third. Progress
 * requests and watched ads meet in OnAddContractProgress, which updates matching contracts before
 * it sends signals. The stored day boundary and live-event instance id keep a list from being made
 * twice for the same day or run.
 */
#include "game/player/contracts/UserContracts.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "data/records/features/ContractsDto.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/values/EAdPlacement.h"
#include "data/values/ETutorialType.h"
#include "services/ads/AdSignals.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/AdData.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/ContractFactory.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

CUserContracts::CUserContracts(OrvaneEngine::IEventBus& eventBus, CContractsConfigBase& config, IContractFactory& factory,
                               IRemoteConfig& remoteConfig, CUserPlayModes& playModes, IConnectionStatusProvider& connectionStatus,
                               CUserGlobalVariables& globalVariables, CUserLiveEvents& liveEvents)
    : _eventBus(eventBus),
      _config(config),
      _factory(factory),
      _remoteConfig(remoteConfig),
      _playModes(playModes),
      _connectionStatus(connectionStatus),
      _globalVariables(globalVariables),
      _liveEvents(liveEvents)
{
    // Made with the model, so that a set-up that comes before the framework's initialize keeps what it restores.
    for (EContractType type : {EContractType::Daily, EContractType::Weekly, EContractType::LiveEvent})
    {
        // List looks a type up and throws when it is missing, so the three keys have to exist
        // before any other method runs. Later code empties the lists but keeps the keys.
        _contracts.Insert(type, {});
    }
}

void CUserContracts::Initialize()
{
    _eventBus.AddTaskHandler(this, &CUserContracts::OnAddContractProgress);
    _eventBus.AddTaskHandler(this, &CUserContracts::OnRefreshWeeklyContracts);
    _eventBus.Subscribe(this, &CUserContracts::OnLiveEventsStateChanged);
    // These three signals go through the catching wrapper, whereas a direct call of
    // TryGenerateContracts lets an exception reach its caller.
    _eventBus.Subscribe<CServerConnectResponseSignal>(*this, [this](const auto&) { TryGenerateContractsOnSignal(); });
    _eventBus.Subscribe<CServerTimeMidnightSignal>(*this, [this](const auto&) { TryGenerateContractsOnSignal(); });
    _eventBus.Subscribe<CGameModeLoadedSignal>(*this, [this](const auto&) { TryGenerateContractsOnSignal(); });
    _eventBus.Subscribe(this, &CUserContracts::AddWatchAdsContractProgress);
    ApplyRemoteConfigValues();
}

void CUserContracts::ApplyRemoteConfigValues()
{
    _config.SetLiveEventContractsVariant(_remoteConfig.GetValue(ERemoteConfigKey::BlacklistContractTargetsVariant).IntValue);
    _config.SetupAbTest(_remoteConfig.GetValue(ERemoteConfigKey::ContractsScRewardsPercent).FloatValue);
}

void CUserContracts::Setup(const IContractsData* data)
{
    if (!data)
    {
        return;
    }
    // Emptying the lists first makes a second Setup replace the contracts instead of appending to
    // them.
    for (auto& [type, list] : _contracts)
    {
        (void)type;
        list.clear();
    }
    _dailyContractGenerationTime = data->NextDailyContractGenerationTime();
    const std::string& instance = data->LiveEventContractsGeneratedFor();
    // An empty id in the save stands for no run and becomes nullopt, the same state that the end
    // of a live event leaves behind.
    _liveEventContractsGeneratedFor = instance.empty() ? std::nullopt : std::optional<std::string>(instance);
    for (const IContractData& record : data->Contracts())
    {
        std::shared_ptr<CContract> contract;
        // The type is looked up before the factory is asked, so a record of an unlisted type is
        // skipped and List cannot throw halfway through the restore.
        if (_contracts.Find(record.Type()) && _factory.TryCreateContract(record, contract))
        {
            List(record.Type()).push_back(std::move(contract));
        }
    }
    // The main contract's goal depends on how many contracts survived the restore. If five were
    // saved and one of the ordinary ones was dropped, the goal becomes 3.
    for (EContractType type : {EContractType::Daily, EContractType::Weekly, EContractType::LiveEvent})
    {
        RefreshMaxProgressForMainContract(type);
    }
}

CUserContracts::CContracts& CUserContracts::List(EContractType type)
{
    auto* list = _contracts.Find(type);
    if (!list)
    {
        throw std::out_of_range(Platform::Format("No contracts list of type {0}", Platform::EnumName(type)));
    }
    return *list;
}

const CUserContracts::CContracts& CUserContracts::GetContracts(EContractType type) const
{
    // The cast lets the const getter share the lookup and the throw in List, which itself changes
    // nothing. Callers get a reference to the live list, so its contents change when the list is
    // made again.
    return const_cast<CUserContracts*>(this)->List(type);
}

bool CUserContracts::HasContracts() const
{
    for (const auto& [type, list] : _contracts)
    {
        (void)type;
        if (!list.empty())
        {
            return true;
        }
    }
    return false;
}

// Copies the pointers, not the contracts: the returned vector keeps its entries when a list is
// refilled later, yet progress on those contracts shows through it.
CUserContracts::CContracts CUserContracts::GetGeneratedContracts() const
{
    CContracts all;
    for (EContractType type : {EContractType::Daily, EContractType::Weekly, EContractType::LiveEvent})
    {
        if (const auto* list = _contracts.Find(type))
        {
            all.insert(all.end(), list->begin(), list->end());
        }
    }
    return all;
}

bool CUserContracts::IsAllContractComplete(EContractType type, EContractId ignore) const
{
    return std::ranges::all_of(GetContracts(type),
                               [ignore](const auto& contract) { return contract->Id() == ignore || contract->IsCompleted(); });
}

bool CUserContracts::IsAllContractClaimed(EContractType type, EContractId ignore) const
{
    return std::ranges::all_of(GetContracts(type),
                               [ignore](const auto& contract) { return contract->Id() == ignore || contract->IsClaimed(); });
}

bool CUserContracts::IsActive() const
{
    const int level = _remoteConfig.GetValue(ERemoteConfigKey::ContractsUnlockLevel).IntValue;
    // A level of 0 switches contracts off altogether. With a level of 5, four completed missions
    // give false and the fifth gives true.
    return level != 0 && _playModes.GetCampaign().GetCumulativeCompletedMissions() >= level;
}

void CUserContracts::GenerateContracts(EContractType type)
{
    CContracts made;
    for (const auto& [id, entries] : _config.GetContractsByType(type))
    {
        // One id may have several table entries, and each is offered to the factory with its own
        // slot and zero progress. Entries the factory refuses are left out.
        for (const CContractConfig& entry : entries)
        {
            std::shared_ptr<CContract> contract;
            if (_factory.TryCreateContract(id, type, entry.Slot, 0, &entry, false, false, contract))
            {
                made.push_back(std::move(contract));
            }
        }
    }
    // The list is refilled whole before anyone hears of it: a subscriber may add progress or ask for a list again.
    CContracts& list = List(type);
    // Copied, not moved, because the signal loop below still walks the local vector. Walking the
    // list itself would leave invalid iterators if a subscriber had it made again.
    list.assign(made.begin(), made.end());
    RefreshMaxProgressForMainContract(type);
    for (const auto& contract : made)
    {
        _eventBus.Send(CContractGeneratedSignal(type, contract->Id()));
    }
    // Set ahead of the closing signal, so that its subscribers can already read the flag.
    _globalVariables.SetVariable(EGlobalVariable::NewContractsGenerated, true);
    _eventBus.Send(CContractsGeneratedSignal());
}

void CUserContracts::RefreshMaxProgressForMainContract(EContractType type)
{
    const CContracts& list = List(type);
    const auto main = std::ranges::find_if(list, [](const auto& contract) { return contract->IsMain(); });
    if (main == list.end())
    {
        return;
    }
    // The main contract does not count towards its own goal. In a list of four with two ordinary
    // contracts claimed, the goal is 3 and the progress 2. A list without a main contract has
    // returned above.
    const int others = static_cast<int>(list.size()) - 1;
    const int claimed = static_cast<int>(std::ranges::count_if(list, [](const auto& contract) { return contract->IsClaimed(); }));
    (*main)->OverrideMaxProgress(others);
    (*main)->OverrideCurrentProgress(claimed);
}

bool CUserContracts::CanGenerate() const
{
    return _connectionStatus.ServerConnectionEstablished() && IsActive();
}

void CUserContracts::TryGenerateContracts()
{
    if (!CanGenerate())
    {
        return;
    }
    const auto midnight = _eventBus.ProcessTask<CGetServerMidnightRequest, CGetServerMidnightResponse>(CGetServerMidnightRequest());
    // Without an answer there is no boundary to compare with, so this call makes neither the daily
    // nor the weekly list.
    if (!midnight)
    {
        return;
    }
    const std::int64_t boundary = midnight->MidnightServerTime.InSeconds();
    // With 86400 stored and a boundary of 172800 the daily list is made; a further call on that
    // day finds the two equal and skips it. The initial 0 lies below any positive boundary, so a
    // new player gets a list at the first chance.
    if (_dailyContractGenerationTime < boundary)
    {
        // Recorded first, so that a generation signal that comes back here finds the day done.
        _dailyContractGenerationTime = boundary;
        GenerateContracts(EContractType::Daily);
    }
    TryGenerateWeeklyContracts();
}

void CUserContracts::TryGenerateContractsOnSignal()
{
    // The connect flow and the game loader send these; a failing list must not stop them.
    try
    {
        TryGenerateContracts();
    }
    catch (const std::exception&)
    {
        Platform::LogCurrentException("making the contracts");
    }
}

void CUserContracts::TryGenerateWeeklyContracts()
{
    const CContracts& weekly = List(EContractType::Weekly);
    // Passing None exempts no contract, so the main one has to be claimed as well before the list
    // is replaced. No clock is involved: the list stays until then.
    if (weekly.empty() || IsAllContractClaimed(EContractType::Weekly, EContractId::None))
    {
        GenerateContracts(EContractType::Weekly);
    }
}

// Lets a bus request renew the weekly list alone, under the same connection and unlock conditions
// but without asking for the server midnight.
void CUserContracts::OnRefreshWeeklyContracts(const CRefreshWeeklyContractsRequest&)
{
    if (CanGenerate())
    {
        TryGenerateWeeklyContracts();
    }
}

void CUserContracts::OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal)
{
    if (!signal.IsActive)
    {
        List(EContractType::LiveEvent).clear();
        // Forgetting the instance along with the list lets a later activation with the same id
        // make its contracts again.
        _liveEventContractsGeneratedFor.reset();
        return;
    }
    if (!signal.LiveEvent)
    {
        return;
    }
    std::string instance = signal.LiveEvent->InstanceId();
    // A repeated signal for the run already recorded, including one restored by Setup, must not
    // refill the list, as that would reset its progress to zero.
    if (_liveEventContractsGeneratedFor == instance)
    {
        return;
    }
    // Recorded before the list is made, so that a state signal sent back during generation for the
    // same run stops at the check above.
    _liveEventContractsGeneratedFor = std::move(instance);
    GenerateContracts(EContractType::LiveEvent);
}

bool CUserContracts::IsTypeEligible(EContractType type) const
{
    // The mission level gates the daily and weekly lists; live-event progress depends on the
    // event's own state instead.
    if (type != EContractType::LiveEvent)
    {
        return IsActive();
    }
    const auto& event = _liveEvents.ActiveEvent();
    if (!event || event->IsRestoredFromSave() || event->IsEnded())
    {
        return false;
    }
    if (event->EventId() == ELiveEvent::BlacklistEvent)
    {
        const auto done = _eventBus.ProcessTask<CGetTutorialCompletedRequest, CGetTutorialCompletedResponse>(
            CGetTutorialCompletedRequest(ETutorialType::BlacklistEvent));
        // A missing answer counts as a tutorial not completed, so no progress is added.
        return done && done->IsCompleted;
    }
    return true;
}

CUserContracts::CContracts CUserContracts::TryAddProgressToAll(EContractId id, EContractType type, int amount)
{
    CContracts changed;
    // An amount of 0 stops here, so no signal goes out for a change that did not happen.
    if (amount == 0 || !_config.IsContractTypeCorrect(id, type) || !IsTypeEligible(type))
    {
        return changed;
    }
    for (const auto& contract : List(type))
    {
        // The walk does not stop at the first match: two open contracts with the same id each get
        // the full amount. Completed ones are passed over and not reported as changed.
        if (contract->Id() == id && !contract->IsCompleted())
        {
            contract->AddProgress(amount);
            changed.push_back(contract);
        }
    }
    return changed;
}

void CUserContracts::OnAddContractProgress(const CAddContractProgressRequest& request)
{
    for (EContractType type : ProgressIterationOrder)
    {
        if (!request.IsContractTypeIncluded(type))
        {
            continue;
        }
        // The signals go out once the list is walked: a subscriber may add progress or regenerate a list.
        for (const auto& contract : TryAddProgressToAll(request.Id, type, request.Progress))
        {
            _eventBus.Send(CContractProgressChangedSignal(contract, contract->Progress() - request.Progress));
        }
    }
}

void CUserContracts::AddWatchAdsContractProgress(const Tessaro::CAdSucceededSignal& signal)
{
    const auto* placement = dynamic_cast<const IAdPlacement*>(signal.CustomData.get());
    const auto* fallback = dynamic_cast<const IRewardedFallback*>(signal.CustomData.get());
    // The grounds are joined by "or", so an ad that meets several still counts once. Absent custom
    // data makes both casts null, which leaves the ad unit to decide.
    const bool counts = (placement && placement->Placement() == EAdPlacement::LuckyWheel) || (fallback && fallback->IsRewardedFallback()) ||
                        signal.Unit == Tessaro::EAdUnit::Rewarded;
    if (counts)
    {
        OnAddContractProgress(CAddContractProgressRequest(EContractId::WatchAdsXTimes, 1));
    }
}

} // namespace Morvik
