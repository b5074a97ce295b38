/*
 * Unlock state and perk state reach this code by two routes. Signals refresh the cached
 * _isUnlocked flag, while the open tab and the two perks are polled on each Tick. EvaluateState
 * folds them into one state without side effects, and Apply writes that state to the particle
 * objects. Inject must run before Initialize, which uses the event bus and the unlock manager at
 * once.
 */
#include "game/ui/mainmenu/MainMenuHudShopPerksVfxController.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "data/features/perks/PerkId.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/perks/Perk.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EPerkId;

REGISTER_COMPONENT(CMainMenuHudShopPerksVfxController);

void CMainMenuHudShopPerksVfxController::Inject(IUnlockConditionManager& unlockConditionManager, CMainMenuHud& mainMenuHud,
                                                CUserShopPerks& shopPerks, OrvaneEngine::IEventBus& eventBus)
{
    _unlockConditionManager = &unlockConditionManager;
    _mainMenuHud = mainMenuHud;
    _shopPerks = &shopPerks;
    _eventBus = &eventBus;
}

void CMainMenuHudShopPerksVfxController::Initialize()
{
    _eventBus->Subscribe<CRemoteConfigFetchedSignal>(*this, [this](const CRemoteConfigFetchedSignal&) { RefreshUnlocked(); });
    _eventBus->Subscribe<CGameModeActivatedSignal>(*this, [this](const CGameModeActivatedSignal&) { RefreshUnlocked(); });
    // The signals only tell of later moments, so without this first read the flag would stay false
    // until one of them arrived.
    RefreshUnlocked();
}

void CMainMenuHudShopPerksVfxController::RefreshUnlocked()
{
    _isUnlocked = _unlockConditionManager->IsUnlocked(EUnlockConditionId::ShopPerkUnlock);
}

void CMainMenuHudShopPerksVfxController::Tick()
{
    const EShopPerksVfxState state = EvaluateState();
    // _appliedState is empty until the first Apply, so the first tick writes all four objects even
    // when the state is Hidden.
    if (!_appliedState || *_appliedState != state)
    {
        Apply(state);
    }
}

CMainMenuHudShopPerksVfxController::EShopPerksVfxState CMainMenuHudShopPerksVfxController::EvaluateState() const
{
    // The HUD reference is checked before ActiveTab is called on it, and the perks are not looked
    // up at all while the effect is hidden.
    if (!_isUnlocked || !_mainMenuHud || _mainMenuHud->ActiveTab() != EMainMenuHudTabId::Map)
    {
        return EShopPerksVfxState::Hidden;
    }
    const auto isActive = [this](EPerkId perkId)
    {
        // A perk that is not found counts as not running.
        const CPerk* perk = _shopPerks->GetPerkById(perkId);
        return perk && perk->IsActive();
    };
    const bool cash = isActive(EPerkId::ShopPerkCash);
    const bool gold = isActive(EPerkId::ShopPerkGold);
    if (cash && gold)
    {
        return EShopPerksVfxState::BothActive;
    }
    if (cash)
    {
        return EShopPerksVfxState::CashActive;
    }
    // Cash is known to be off here, so gold alone decides.
    return gold ? EShopPerksVfxState::GoldActive : EShopPerksVfxState::NoneActive;
}

void CMainMenuHudShopPerksVfxController::Apply(EShopPerksVfxState state)
{
    // All four objects are compared with the same state, so at most one is on. Hidden matches none
    // of them and turns all four off.
    _appliedState = state;
    _noPerkActiveParticles->SetActive(state == EShopPerksVfxState::NoneActive);
    _cashPerkActiveParticles->SetActive(state == EShopPerksVfxState::CashActive);
    _goldPerkActiveParticles->SetActive(state == EShopPerksVfxState::GoldActive);
    _bothPerksActiveParticles->SetActive(state == EShopPerksVfxState::BothActive);
}

} // namespace Morvik
