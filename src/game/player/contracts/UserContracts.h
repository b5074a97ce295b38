#pragma once

#include "platform/core/OrderedMap.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/features/contracts/ContractsConfigBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class IContractsData;
}

namespace Tessaro
{
struct CAdSucceededSignal;
}

namespace Morvik
{

class IConnectionStatusProvider;
class CContract;
class CUserGlobalVariables;
class CUserLiveEvents;
class CUserPlayModes;
class IContractFactory;
class IRemoteConfig;
struct CAddContractProgressRequest;
struct CGameModeLoadedSignal;
struct CLiveEventsStateChangedSignal;
struct CRefreshWeeklyContractsRequest;
struct CServerConnectResponseSignal;
struct CServerTimeMidnightSignal;

/// The player's contracts in three lists: daily ones, made again after each server day boundary; weekly ones, made
/// again once all are claimed; and those of a live-event run, dropped when the run ends. Each list has one main
/// contract whose goal is to claim the others. Any part of the game adds progress by bus request; the contracts
/// menu claims contracts on their objects.
class CUserContracts final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using CContracts = std::vector<std::shared_ptr<CContract>>;

    /// Progress goes to the live-event list first, then to the daily and weekly ones.
    static constexpr std::array<ServerData::EContractType, 3> ProgressIterationOrder = {
        ServerData::EContractType::LiveEvent, ServerData::EContractType::Daily, ServerData::EContractType::Weekly};

    CUserContracts(OrvaneEngine::IEventBus& eventBus, ServerData::CContractsConfigBase& config, IContractFactory& factory,
                   IRemoteConfig& remoteConfig, CUserPlayModes& playModes, IConnectionStatusProvider& connectionStatus,
                   CUserGlobalVariables& globalVariables, CUserLiveEvents& liveEvents);

    void Initialize() override;
    /// Restores the lists; contracts the table no longer knows are dropped. Nothing leaves the model untouched.
    void Setup(const ServerData::IContractsData* data);

    /// The live list of a type. Throws std::out_of_range for a type other than daily, weekly and live event.
    const CContracts& GetContracts(ServerData::EContractType type) const;
    bool HasContracts() const;
    /// Every contract: daily, then weekly, then live event.
    CContracts GetGeneratedContracts() const;
    /// Every contract of the list but the ignored id is complete; true for an empty list.
    bool IsAllContractComplete(ServerData::EContractType type, ServerData::EContractId ignore) const;
    bool IsAllContractClaimed(ServerData::EContractType type, ServerData::EContractId ignore) const;
    /// Unlocked by the remote level, counted over every cycle.
    bool IsActive() const;

    /// The server day boundary, in Unix seconds, at which the daily list was last made.
    std::int64_t DailyContractGenerationTime() const { return _dailyContractGenerationTime; }
    /// The live-event run the live-event list belongs to.
    const std::optional<std::string>& LiveEventContractsGeneratedFor() const { return _liveEventContractsGeneratedFor; }

    /// Makes the daily list after each server day boundary and the weekly list when it is all claimed; only while
    /// connected and unlocked.
    void TryGenerateContracts();

private:
    CContracts& List(ServerData::EContractType type);
    void GenerateContracts(ServerData::EContractType type);
    void RefreshMaxProgressForMainContract(ServerData::EContractType type);
    void TryGenerateWeeklyContracts();
    void TryGenerateContractsOnSignal();
    bool CanGenerate() const;
    CContracts TryAddProgressToAll(ServerData::EContractId id, ServerData::EContractType type, int amount);
    bool IsTypeEligible(ServerData::EContractType type) const;
    void ApplyRemoteConfigValues();

    void OnAddContractProgress(const CAddContractProgressRequest& request);
    void OnRefreshWeeklyContracts(const CRefreshWeeklyContractsRequest&);
    void OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal);
    void AddWatchAdsContractProgress(const Tessaro::CAdSucceededSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    ServerData::CContractsConfigBase& _config;
    IContractFactory& _factory;
    IRemoteConfig& _remoteConfig;
    CUserPlayModes& _playModes;
    IConnectionStatusProvider& _connectionStatus;
    CUserGlobalVariables& _globalVariables;
    CUserLiveEvents& _liveEvents;
    Platform::COrderedMap<ServerData::EContractType, CContracts> _contracts;
    std::int64_t _dailyContractGenerationTime = 0;
    std::optional<std::string> _liveEventContractsGeneratedFor;
};

} // namespace Morvik
