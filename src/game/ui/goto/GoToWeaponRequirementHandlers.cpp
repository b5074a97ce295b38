/*
 * Guides the player through the armory until a mission's rifle requirement is met, then offers the
 * mission again. One handler leads to a rifle of the needed tier and points a hand at its equip or
 * purchase button; the other leads to the parts of the equipped rifle that need upgrades. In both,
 * OnProcess only navigates and subscribes: the handler goes on reacting to bus signals after it
 * has returned. Finish, started from those reactions, locks input for a short delay and sends the
 * mission-ready dialog signal.
 */
#include "game/ui/goto/GoToWeaponRequirementHandlers.h"

#include "platform/core/Log.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/armory/ArmoryTabContent.h"
#include "game/ui/armory/parts/WeaponPartUpgradePrice.h"
#include "game/ui/armory/parts/WeaponPartsPanel.h"
#include "game/ui/goto/GoToArmoryHandlers.h"
#include "game/ui/goto/GoToHandlers.h"
#include "game/ui/goto/GoToManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"

#include <limits>

namespace Morvik
{

using namespace Platform;
using ServerData::EWeaponId;
using ServerData::EWeaponPartType;

namespace Detail
{

/// The owned rifle of that tier with the fewest upgrades, among those with or without a permanent bonus.
const CWeapon* LeastUpgradedOwned(const CUserWeapons& weapons, int tier, bool withBonus)
{
    const CWeapon* best = nullptr;
    for (const auto& weapon : weapons.Owned())
    {
        // Skips a rifle whose having bonuses differs from what was asked: with withBonus false,
        // one that has any bonus is passed over. On equal upgrade counts the first in the owned
        // list stays.
        if (weapon->Tier() != tier || weapon->Bonuses().empty() == withBonus)
        {
            continue;
        }
        if (!best || weapon->GetUpgradeCount() < best->GetUpgradeCount())
        {
            best = weapon.get();
        }
    }
    return best;
}

} // namespace Detail

void CGotoHandlerWeaponTierNeeded::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, ITutorialRectsProvider* tutorialRectsProvider,
                                          CNewGamePlusProvider* newGamePlus, CGameModeHudManager& hudManager,
                                          const ServerData::CWeaponsConfig* weaponsConfig)
{
    CGotoHandlerCore::Inject(eventBus, user);
    _tutorialRectsProvider = tutorialRectsProvider;
    _newGamePlus = newGamePlus;
    _hudManager = &hudManager;
    _weaponsConfig = weaponsConfig;
}

// Tries in turn an owned rifle without a bonus, a free one from the config, the cheapest from the
// config, and last an owned rifle with a bonus. Returns None and 0 when all four fail.
std::pair<EWeaponId, int> CGotoHandlerWeaponTierNeeded::GetTargetWeapon(int weaponTier) const
{
    const CUserWeapons& weapons = User->Weapons();
    if (const CWeapon* owned = Detail::LeastUpgradedOwned(weapons, weaponTier, false))
    {
        return {owned->Id(), owned->Tier()};
    }
    // Configs are matched by content tier, while the returned pair keeps the requested tier. If
    // the provider maps tier 7 to content tier 2, configs of tier 2 are searched and the result
    // still says 7.
    const int contentTier = _newGamePlus ? _newGamePlus->GetContentTier(weaponTier) : weaponTier;
    static const std::deque<ServerData::CWeaponConfig> none;
    // Without a weapons config both loops run over an empty list, which leaves only the owned
    // rifles to choose from.
    const auto& configs = _weaponsConfig ? _weaponsConfig->Weapons() : none;
    for (const auto& config : configs)
    {
        if (config.Tier() == contentTier && std::dynamic_pointer_cast<ServerData::CFreeValueEntity>(config.Price()))
        {
            return {config.Id(), weaponTier};
        }
    }
    // The cheapest of the tier by its consumable price; a price of another kind counts after every consumable one.
    const ServerData::CWeaponConfig* cheapest = nullptr;
    int cheapestCount = std::numeric_limits<int>::max();
    for (const auto& config : configs)
    {
        if (config.Tier() != contentTier)
        {
            continue;
        }
        const auto consumable = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(config.Price());
        const int count = consumable ? consumable->Count() : std::numeric_limits<int>::max();
        // The null test lets a rifle without a consumable price be taken when nothing better has
        // come yet, since its count equals the starting maximum. Prices of 300, another kind and
        // 200 end at 200; equal counts keep the earlier one.
        if (!cheapest || count < cheapestCount)
        {
            cheapest = &config;
            cheapestCount = count;
        }
    }
    if (cheapest)
    {
        return {cheapest->Id(), weaponTier};
    }
    if (const CWeapon* owned = Detail::LeastUpgradedOwned(weapons, weaponTier, true))
    {
        return {owned->Id(), owned->Tier()};
    }
    LogError("No weapons found for tier {0}", weaponTier);
    return {EWeaponId::None, 0};
}

CTask<> CGotoHandlerWeaponTierNeeded::OnProcess()
{
    const CGoToWeaponTierNeededData data = *Data();
    // The subscriptions of an earlier run outlive it, so they go first; otherwise each signal
    // would be handled twice.
    DropSubscriptions();
    OrvaneEngine::IEventBus& bus = *EventBus;
    const CGoToManager& owner = GoToManager();
    // Equipping a rifle, switching tabs or selecting a card only hides the hand. The handler keeps
    // listening for a rifle of the needed tier until Finish or the next run.
    _subscribedEventIds.push_back(bus.Subscribe<CWeaponEquippedSignal>(owner, [this](const CWeaponEquippedSignal&) { HideArrow(); }));
    _subscribedEventIds.push_back(
        bus.Subscribe<CMainMenuHudTabSwitchedSignal>(owner, [this](const CMainMenuHudTabSwitchedSignal&) { HideArrow(); }));
    _subscribedEventIds.push_back(
        bus.Subscribe<CArmoryWeaponSelectedSignal>(owner, [this](const CArmoryWeaponSelectedSignal&) { HideArrow(); }));
    _subscribedEventIds.push_back(bus.Subscribe<CWeaponAddedOrChangedSignal>(owner, [this](const CWeaponAddedOrChangedSignal& signal)
                                                                             { OnWeaponAddedOrChanged(signal.WeaponTier); }));
    // Looked up on the first run only; later runs reuse both pointers.
    if (!_mainMenuHud)
    {
        _mainMenuHud = &RequireMainMenuHud(*_hudManager);
        _armoryTabContent = &RequireArmoryTab(*_mainMenuHud);
    }
    co_await Wait(0.05f);
    bus.Send(CCloseMenuSignal(EMenuId::DialogMenu));
    co_await Wait(0.12f);
    _mainMenuHud->SwitchTab(EMainMenuHudTabId::Armoury);
    const auto [id, tier] = GetTargetWeapon(data.WeaponTier);
    _armoryTabContent->ScrollToWeaponCard(id, tier);
    co_await Wait(0.16f);
    _armoryTabContent->ScrollToWeaponCard(id, tier);
    // Ownership decides both the button the hand points at and the hand's offset from it.
    const bool owned = User->Weapons().IsOwnedWeapon(id, tier);
    auto* rect = !_tutorialRectsProvider ? nullptr
                                         : _tutorialRectsProvider->GetRect(owned ? ETutorialRect::EquipWeaponButtonInArmoury
                                                                                 : ETutorialRect::PurchaseWeaponButtonInArmoury);
    // Without a provider or a rect there is no hand, but the subscriptions still lead the player
    // on to Finish.
    if (rect)
    {
        _isArrowVisible = true;
        CShowTutorialHandSignal hand(std::make_shared<CTutorialRectTarget>(*rect));
        owned ? hand.SetAnchoredOffset(120, -70) : hand.SetAnchoredOffset(205, -50);
        bus.Send(hand);
    }
}

void CGotoHandlerWeaponTierNeeded::HideArrow()
{
    // The flag ensures that a hide signal is sent only for a hand this handler has shown, as
    // several signals may call this in a row.
    if (_isArrowVisible)
    {
        _isArrowVisible = false;
        EventBus->Send(CHideTutorialHandSignal{});
    }
}

void CGotoHandlerWeaponTierNeeded::OnWeaponAddedOrChanged(int weaponTier)
{
    HideArrow();
    // With tier 3 needed, a tier 2 rifle only hides the hand and the wait continues.
    if (Data() && weaponTier == Data()->WeaponTier)
    {
        Finish(Data()->PlayData).OwnedBy(GoToManager()).Forget();
    }
}

CTask<> CGotoHandlerWeaponTierNeeded::Finish(SMissionPlayData playData)
{
    // Done before the delay, so that another rifle signal during it cannot start a second Finish.
    DropSubscriptions();
    LockInput();
    // The guard gives the lock back however the coroutine ends, including when it is unwound
    // during the delay.
    CScopeGuard unlock([this] { UnlockInput(); });
    co_await DelayUnscaled(0.2f);
    EventBus->Send(CWeaponMissionReadyDialogSignal(playData));
}

void CGotoHandlerWeaponTierNeeded::DropSubscriptions()
{
    for (const auto id : _subscribedEventIds)
    {
        EventBus->Unsubscribe(id);
    }
    _subscribedEventIds.clear();
}

void CGoToHandlerWeaponUpgradeNeeded::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager,
                                             IRemoteConfig& remoteConfig)
{
    CGotoHandlerCore::Inject(eventBus, user);
    _hudManager = &hudManager;
    _remoteConfig = &remoteConfig;
}

// Picks the unmet part whose next upgrade costs least. Parts without a price are skipped and equal
// prices keep the earlier part: 120, 80 and 80 give the second. The result is None when no rifle
// is equipped or no part has a price.
EWeaponPartType CGoToHandlerWeaponUpgradeNeeded::GetNextUpgradePart() const
{
    const auto& equipped = User->Weapons().EquippedWeapon();
    if (!equipped)
    {
        return EWeaponPartType::None;
    }
    const ServerData::CWeaponUpgradesPriceManager prices;
    const CWeaponPartUpgradePrice upgradePrice(prices, *_remoteConfig, User->PlayModes().GetCampaign());
    EWeaponPartType best = EWeaponPartType::None;
    int bestCount = 0;
    for (const auto& [part, required] : _processRequirements)
    {
        // Levels start at 1, so the part's level is the number of the upgrade it takes next. The rifle's tier is its
        // display tier already.
        const int level = equipped->GetOrCreatePart(part).Level;
        const auto price =
            upgradePrice.Get(equipped->Rarity(), part, level, equipped->Tier(), CWeaponPartUpgradePrice::EPercentageStart::AfterMinimum);
        if (price && (best == EWeaponPartType::None || price->Count() < bestCount))
        {
            best = part;
            bestCount = price->Count();
        }
    }
    return best;
}

CTask<> CGoToHandlerWeaponUpgradeNeeded::OnProcess()
{
    if (!_mainMenuHud)
    {
        _mainMenuHud = &RequireMainMenuHud(*_hudManager);
        _armoryTabContent = &RequireArmoryTab(*_mainMenuHud);
    }
    // A working copy: OnWeaponUpgraded erases parts from it as they are met, while the payload
    // keeps the full list.
    _processRequirements = Data()->Requirements;
    co_await Wait(0.05f);
    EventBus->Send(CCloseMenuSignal(EMenuId::DialogMenu));
    co_await Wait(0.12f);
    _mainMenuHud->SwitchTab(EMainMenuHudTabId::Armoury);
    if (const auto& equipped = User->Weapons().EquippedWeapon())
    {
        _armoryTabContent->ShowWeaponPartsPanel(equipped->Id(), equipped->Tier());
    }
    co_await Wait(0.16f);
    _armoryTabContent->ScrollAndFocusToPartPanel(GetNextUpgradePart());
    SendRequirements();
    // The panel may be absent, in which case the markers are skipped and the requirements are
    // tracked all the same.
    if (auto* parts = _armoryTabContent->GetWeaponPartsPanel())
    {
        for (const auto& [part, required] : _processRequirements)
        {
            parts->SetVisibleMarkerOnPartCard(part, true);
        }
    }
    // Comes after the switch to the armory because a tab-switched signal drops these
    // subscriptions; made earlier, they could be ended by the go-to's own navigation.
    Subscribe();
    co_await Wait(0.2f);
}

void CGoToHandlerWeaponUpgradeNeeded::SendRequirements()
{
    COrderedMap<EWeaponPartType, int> data;
    for (const auto& [part, required] : _processRequirements)
    {
        data.Insert(part, required);
    }
    EventBus->Send(CGotoWeaponUpgradesDataChangedSignal(std::move(data)));
}

void CGoToHandlerWeaponUpgradeNeeded::Subscribe()
{
    // Clears the ids of an earlier run before they are overwritten, as they could not be
    // unsubscribed afterwards.
    DropSubscriptions();
    const CGoToManager& owner = GoToManager();
    // Leaving the parts panel or switching tabs ends the tracking, so later upgrades no longer
    // lead to the mission dialog.
    _backPartsPanelSignalGuid =
        EventBus->Subscribe<CArmoryBackWeaponsPartSignal>(owner, [this](const CArmoryBackWeaponsPartSignal&) { DropSubscriptions(); });
    _upgradedPartSignalGuid = EventBus->Subscribe<CArmoryWeaponUpgradedSignal>(owner, [this](const CArmoryWeaponUpgradedSignal& signal)
                                                                               { OnWeaponUpgraded(signal.PartType, signal.NewLevel); });
    _cancelTabSignalGuid =
        EventBus->Subscribe<CMainMenuHudTabSwitchedSignal>(owner, [this](const CMainMenuHudTabSwitchedSignal&) { DropSubscriptions(); });
}

void CGoToHandlerWeaponUpgradeNeeded::DropSubscriptions()
{
    // Each id is reset once used, which makes repeated calls harmless; Subscribe, Finish and two
    // of the signals all come here.
    for (auto* id : {&_backPartsPanelSignalGuid, &_upgradedPartSignalGuid, &_cancelTabSignalGuid})
    {
        if (*id)
        {
            EventBus->Unsubscribe(*id);
            *id = {};
        }
    }
}

void CGoToHandlerWeaponUpgradeNeeded::OnWeaponUpgraded(EWeaponPartType partType, float newLevel)
{
    auto found = std::ranges::find_if(_processRequirements, [partType](const auto& pair) { return pair.first == partType; });
    // Upgrades of parts that are not required, or already met, change nothing. This also covers an
    // upgrade that arrives during Finish's delay, when the list is empty.
    if (found == _processRequirements.end())
    {
        return;
    }
    // With level 5 required, an upgrade to 4 keeps the part in the list and one to 5 removes it
    // along with its marker.
    if (newLevel >= static_cast<float>(found->second))
    {
        _processRequirements.erase(found);
        if (auto* parts = _armoryTabContent->GetWeaponPartsPanel())
        {
            parts->SetVisibleMarkerOnPartCard(partType, false);
        }
    }
    if (_processRequirements.empty())
    {
        // The play data is passed by value, so Finish keeps its own copy through the delay.
        Finish(Data()->PlayData).OwnedBy(GoToManager()).Forget();
    }
    else
    {
        // The next cheapest part is worked out again after each upgrade, since the upgraded part
        // now has a new price or has left the list.
        _armoryTabContent->ScrollAndFocusToPartPanel(GetNextUpgradePart());
    }
    // Sent in both cases; after the last part is met, listeners get an empty map.
    SendRequirements();
}

CTask<> CGoToHandlerWeaponUpgradeNeeded::Finish(SMissionPlayData playData)
{
    LockInput();
    CScopeGuard unlock([this] { UnlockInput(); });
    co_await DelayUnscaled(0.8f);
    EventBus->Send(CWeaponMissionReadyDialogSignal(playData));
    DropSubscriptions();
}

} // namespace Morvik
