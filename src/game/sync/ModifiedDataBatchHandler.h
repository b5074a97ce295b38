#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/campaign/CampaignIds.h"
#include "data/records/user/ETutorialType.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/EValueEntity.h"
#include "data/weapons/EWeaponId.h"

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
} // namespace OrvaneEngine

namespace ServerData
{
class CModifiedDataBatchRequest;
enum class EPerkId : int;
} // namespace ServerData

namespace Tessaro
{
class IAdImpressionInfo;
struct CAdImpressionSignal;
} // namespace Tessaro

namespace Morvik
{

class CHitBuilder;
class CSaveCenter;
class CUser;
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

} // namespace Morvik
