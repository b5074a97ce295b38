#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class CUser;
class CUserWeaponOffers;
class ILazyStartupQueue;
class IOffer;
class IRemoteConfig;
class ITutorialRectsProvider;
struct CDebugConfig;
struct CGameModeLoadedSignal;
struct CPlaymodeMissionCompletedSignal;

/// Brings the next offer of the player's weapon offer rotation to the main menu after every fifth campaign mission
/// from the sixteenth: a rifle in the weapon offer pop-up, a bank bundle in its own pop-up. The try-offer-gun menu asks
/// it which rifle is due, so the rifle tried before such a mission is the one sold after it. The rotation's place is
/// kept in the player's global variables, so it survives restarts.
class CWeaponsOfferPopUpMenuHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopupPriority = 10;
    static constexpr int FirstOfferMission = 16;
    static constexpr int OfferEveryMissions = 5;

    /// Without a debug configuration the start-up pop-ups are on.
    void Inject(ITutorialRectsProvider& tutorialRects, CUserWeaponOffers& weaponOffers, CUser& user, ILazyStartupQueue& lazyStartupQueue,
                IRemoteConfig& remoteConfig, Tessaro::IPurchasing& purchasing, OrvaneEngine::IEventBus& eventBus,
                CDebugConfig* debugConfig);
    void Initialize() override;

    /// The offer due at that count of completed campaign missions (a negative count stands for the player's own), or
    /// null when none is due. The rotation does not move on here.
    std::shared_ptr<IOffer> GetOfferToShow(int customMissionTier);
    /// The player's completed normal and boss missions over all chapters.
    int GetCountPlayedMissions() const;
    /// The rotation's place, not yet wrapped into the list.
    int NextOfferIndex() const { return _nextOfferIndex; }
    bool IsWaitingForExecute() const { return _isWaitingForExecute; }

    /// The rotation's place of a stored index in a list of that many offers; a negative index reads as the first.
    static int WrapIndex(int index, int count);

private:
    void OnMissionCompleted(const CPlaymodeMissionCompletedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void Present(const std::shared_ptr<IOffer>& offer);

    Platform::CServiceRef<ITutorialRectsProvider> _tutorialRects;
    Platform::CServiceRef<CUserWeaponOffers> _weaponOffers;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<Tessaro::IPurchasing> _purchasing;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    CDebugConfig* _debugConfig = nullptr;
    int _nextOfferIndex = 0;
    bool _isWaitingForExecute = false;
};

} // namespace Morvik
