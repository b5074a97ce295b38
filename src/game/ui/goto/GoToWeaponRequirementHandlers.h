#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/EventBus.h"
#include "data/weapons/EWeaponId.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/goto/GotoHandler.h"

#include <utility>
#include <vector>

namespace ServerData
{
class CWeaponsConfig;
class CWeaponUpgradesPriceManager;
} // namespace ServerData

namespace Morvik
{

class CArmoryTabContent;
class CGameModeHudManager;
class CMainMenuHud;
class CNewGamePlusProvider;
class CUser;
class IRemoteConfig;
class ITutorialRectsProvider;

/// A mission needs a rifle of another tier: the armory scrolls to the best candidate and the hand points at its buy
/// or equip button. The handler watches on after the go-to; once a rifle of that tier is added or changed it offers
/// the mission again.
class CGotoHandlerWeaponTierNeeded final : public CGotoHandler<CGoToWeaponTierNeededData>
{
public:
    using CGotoHandler::CGotoHandler;
    /// Without the new-game-plus cycle (a screen test) tiers are counted as the first cycle's.
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, ITutorialRectsProvider* tutorialRectsProvider,
                CNewGamePlusProvider* newGamePlus, CGameModeHudManager& hudManager, const ServerData::CWeaponsConfig* weaponsConfig);

    /// The rifle to lead the player to, by the rules of owned rifles first, then free, then the cheapest.
    std::pair<ServerData::EWeaponId, int> GetTargetWeapon(int weaponTier) const;

protected:
    Platform::CTask<> OnProcess() override;

private:
    void DropSubscriptions();
    void HideArrow();
    void OnWeaponAddedOrChanged(int weaponTier);
    Platform::CTask<> Finish(SMissionPlayData playData);

    Platform::CServiceRef<ITutorialRectsProvider> _tutorialRectsProvider;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<CGameModeHudManager> _hudManager;
    Platform::CServiceRef<const ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CRef<CMainMenuHud> _mainMenuHud;
    Platform::CRef<CArmoryTabContent> _armoryTabContent;
    bool _isArrowVisible = false;
    std::vector<OrvaneEngine::SSubscriptionId> _subscribedEventIds;
};

/// A mission needs higher parts on the equipped rifle: the armory opens its parts, focuses the cheapest part still
/// short and marks every part required. The handler follows the upgrades after the go-to: each one moves the focus
/// on, and once all are met it offers the mission again; leaving the parts or the tab abandons it.
class CGoToHandlerWeaponUpgradeNeeded final : public CGotoHandler<CGoToWeaponUpgradeNeededData>
{
public:
    using CRequirements = CGoToWeaponUpgradeNeededData::CRequirements;

    using CGotoHandler::CGotoHandler;
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager, IRemoteConfig& remoteConfig);

    /// The required part of the equipped rifle whose next upgrade costs least; None when none has a price.
    ServerData::EWeaponPartType GetNextUpgradePart() const;

protected:
    Platform::CTask<> OnProcess() override;

private:
    void Subscribe();
    void SendRequirements();
    void DropSubscriptions();
    void OnWeaponUpgraded(ServerData::EWeaponPartType partType, float newLevel);
    Platform::CTask<> Finish(SMissionPlayData playData);

    Platform::CServiceRef<CGameModeHudManager> _hudManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CRef<CMainMenuHud> _mainMenuHud;
    Platform::CRef<CArmoryTabContent> _armoryTabContent;
    CRequirements _processRequirements;
    OrvaneEngine::SSubscriptionId _backPartsPanelSignalGuid;
    OrvaneEngine::SSubscriptionId _upgradedPartSignalGuid;
    OrvaneEngine::SSubscriptionId _cancelTabSignalGuid;
};

} // namespace Morvik
