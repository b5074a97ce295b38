#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/records/user/ETutorialType.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/EValueEntity.h"
#include "data/weapons/EWeaponId.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class IMapper;
struct IEventBusSignal;
struct CMenuCloseEndSignal;
} // namespace OrvaneEngine

namespace ServerData
{
class CModifiedDataBatchRequest;
enum class EPerkId : int;
} // namespace ServerData

namespace Tessaro
{
class IAdImpressionInfo;
class IAuthService;
struct CAdImpressionSignal;
} // namespace Tessaro

namespace Morvik
{

class CConnectionStatus;
class CDeviceDataDtoProvider;
class CHitBuilder;
class CSaveCenter;
class CUser;
class ICommunicationTokenProvider;
class IHitDispatcher;
class IServerTime;
struct CApplicationPauseSignal;
struct CApplicationQuitSignal;
struct CConnectionStatusChangedSignal;
struct CGameModeLoadedSignal;
struct CLeagueRankUpSignal;
struct CRequestUserUpdateTask;
struct CResyncUserTask;
struct CUserSetSignal;

/// Notes what of the player changed between two sends, without copying values, and sends exactly those parts, read
/// as they stand, in one batch. The server merges it into its copy of the player.
class CModifiedDataBatchHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CModifiedDataBatchHandler(const OrvaneEngine::IMapper& mapper, OrvaneEngine::IEventBus& eventBus, CHitBuilder& hitBuilder,
                              CSaveCenter& saveCenter)
        : _mapper(mapper), _eventBus(eventBus), _hitBuilder(hitBuilder), _saveCenter(saveCenter)
    {
    }

    void Initialize() override;

    /// Notes the change a save signal of the server's announces; throws std::out_of_range for any other signal.
    void OnSignal(const OrvaneEngine::IEventBusSignal* signal);
    bool HasAnyModifiedData() const;
    /// Sends what was noted and forgets it; nothing when nothing was noted or the player it was noted for has gone.
    /// A failing lookup keeps the notes.
    void TrySendBatchUpdate();
    /// The batch of what was noted, read from the player now; throws std::logic_error without a living player.
    std::shared_ptr<ServerData::CModifiedDataBatchRequest> BuildBatch() const;
    void ClearData();

private:
    void OnUserSet(const CUserSetSignal& signal);
    void OnAdImpression(const Tessaro::CAdImpressionSignal& signal);

    /// Keeps the order of arrival; a repeat is ignored.
    template <class T>
    struct SOrderedSet
    {
        void Add(const T& value)
        {
            if (Seen.insert(value).second)
            {
                Items.push_back(value);
            }
        }
        bool Empty() const { return Items.empty(); }
        void Clear()
        {
            Items.clear();
            Seen.clear();
        }
        std::vector<T> Items;
        std::set<T> Seen;
    };

    const OrvaneEngine::IMapper& _mapper;
    OrvaneEngine::IEventBus& _eventBus;
    CHitBuilder& _hitBuilder;
    CSaveCenter& _saveCenter;
    Platform::CRef<CUser> _user;
    SOrderedSet<ServerData::EValueEntity> _entities;
    /// Chapter, mission type and index.
    SOrderedSet<std::tuple<ServerData::EChapterId, int, int>> _campaignMissions;
    SOrderedSet<ServerData::EChapterId> _campaignChapters;
    SOrderedSet<std::pair<ServerData::EWeaponId, int>> _weapons;
    SOrderedSet<ServerData::ETutorialType> _completedTutorials;
    std::vector<std::string> _purchases;
    SOrderedSet<ServerData::EGlobalVariable> _globalVariables;
    SOrderedSet<std::string> _liveEvents;
    std::vector<std::shared_ptr<const Tessaro::IAdImpressionInfo>> _adImpressions;
    SOrderedSet<ServerData::EPerkId> _perks;
    SOrderedSet<ServerData::EPerkId> _shopPerks;
    SOrderedSet<std::string> _claimedEnlistmentBonusSourceGameIds;
    bool _modifiedCampaignChosenLocations = false;
    bool _modifiedUnclaimedMissionRewards = false;
    bool _modifiedFreeOffer = false;
    bool _modifiedDailyRewards = false;
    bool _modifiedEquippedWeapon = false;
    bool _modifiedShownTryGuns = false;
    bool _modifiedPlayStyles = false;
    bool _modifiedContracts = false;
    bool _modifiedChestRoom = false;
    bool _modifiedSideJob = false;
    bool _modifiedDiorama = false;
};

/// Sends the whole player to the server, which replaces its copy, and keeps the session's token it answers with.
class CUserUpdateHandler final : public Platform::CLifetimeOwner
{
public:
    CUserUpdateHandler(ICommunicationTokenProvider& communicationTokenProvider, CDeviceDataDtoProvider& deviceDataDtoProvider,
                       CConnectionStatus& connectionStatus, Tessaro::IAuthService& authService, CHitBuilder& hitBuilder,
                       IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus)
        : _communicationTokenProvider(communicationTokenProvider),
          _deviceDataDtoProvider(deviceDataDtoProvider),
          _connectionStatus(connectionStatus),
          _authService(authService),
          _hitBuilder(hitBuilder),
          _serverTime(serverTime),
          _eventBus(eventBus)
    {
    }

    /// Sends without waiting; a failure only reaches the log.
    void TrySendUserUpdate();
    /// Sends nothing without an established session: status ServerConnected, a token and the server clock.
    Platform::CTask<> SendUserUpdateAsync(Platform::CCancellationToken token);

private:
    ICommunicationTokenProvider& _communicationTokenProvider;
    CDeviceDataDtoProvider& _deviceDataDtoProvider;
    CConnectionStatus& _connectionStatus;
    Tessaro::IAuthService& _authService;
    CHitBuilder& _hitBuilder;
    IServerTime& _serverTime;
    OrvaneEngine::IEventBus& _eventBus;
};

/// Decides when the player's changes go to the server and in which form: the batch at fixed moments of play, the
/// whole player after every reconnection and whenever the server may have lost it.
class CDataSyncController final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CDataSyncController(CUserUpdateHandler& allDataHandler, CModifiedDataBatchHandler& modifiedDataHandler, IHitDispatcher& hitsDispatcher,
                        OrvaneEngine::IEventBus& eventBus)
        : _allDataHandler(allDataHandler), _modifiedDataHandler(modifiedDataHandler), _hitsDispatcher(hitsDispatcher), _eventBus(eventBus)
    {
    }

    void Initialize() override;

    /// Sends the batch, or the whole player when the server is expected to lack it; false while not connected.
    bool TrySyncDataWithServer();

private:
    void OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMenuClosed(const OrvaneEngine::CMenuCloseEndSignal& signal);
    /// The first of the sync moments after the start only arms the controller.
    void TrySendModifiedData();
    Platform::CTask<> ResyncUser(const CResyncUserTask& task, Platform::CCancellationToken token);

    CUserUpdateHandler& _allDataHandler;
    CModifiedDataBatchHandler& _modifiedDataHandler;
    IHitDispatcher& _hitsDispatcher;
    OrvaneEngine::IEventBus& _eventBus;
    bool _wasConnectedToServerBefore = false;
    bool _isServerAvailable = false;
    bool _firstGameModeLoaded = false;
};

} // namespace Morvik
