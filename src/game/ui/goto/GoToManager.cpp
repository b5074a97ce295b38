/*
 * Routes each go-to signal to the one handler registered for its class. Initialize fills the map
 * through RegisterHandler, which also subscribes ProcessGoTo to the signal and injects the
 * handler. Handlers run as detached tasks owned by this manager, so several can be under way at
 * once; they share a single input lock, which is counted for that reason.
 */
#include "game/ui/goto/GoToManager.h"

#include "platform/core/text/Format.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/IMenuManager.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/goto/GoToArmoryHandlers.h"
#include "game/ui/goto/GoToHandlers.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/goto/GoToWeaponRequirementHandlers.h"
#include "game/ui/hud/GameModeHudManager.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

CGoToManager::CGoToManager(CContainer& container, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::CEventSystem& eventSystem)
    : _container(container),
      _eventBus(eventBus),
      _eventSystem(eventSystem),
      _inputLock(std::make_unique<CInputLock>("CGoToManager", EInputLockLayer::GoTo, true))
{
}

CGoToManager::~CGoToManager()
{
    // Running go-tos unwind now, while their handlers and the lock they release are still here.
    Lifetime().End();
}

// Meant to run once: a second call would throw at the first signal, because its class is in the
// map already.
void CGoToManager::Initialize()
{
    RegisterHandler<CGotoRecommendedWeaponPartSignal, CGoToHandlerRecommendedWeaponPart>();
    RegisterHandler<CGoToWeaponUpgradeNeededSignal, CGoToHandlerWeaponUpgradeNeeded>();
    RegisterHandler<CGotoOpenContractsMenuSignal, CGotoHandlerOpenContractsMenu>();
    RegisterHandler<CGotoWeaponTierNeededSignal, CGotoHandlerWeaponTierNeeded>();
    RegisterHandler<CGotoMapCampaignSignal, CGotoHandlerMapCampaign>();
    RegisterHandler<CGoToArmoryToShowWeaponSignal, CGoToHandlerWeaponForHc>();
    RegisterHandler<CGotoArmourySignal, CGoToHandlerArmory>();
    RegisterHandler<CGoToShopSignal, CGoToHandlerShop>();
    RegisterHandler<CGoToMapSignal, CGoToHandlerMap>();
}

void CGoToManager::AddHandler(std::type_index signalType, std::unique_ptr<IGoToHandler> handler)
{
    // RegisterHandler subscribes only after this succeeds, so a refused duplicate does not leave a
    // second subscription behind.
    if (!_handlers.emplace(signalType, std::move(handler)).second)
    {
        throw std::logic_error(Format("A go-to handler for {0} is registered already", signalType.name()));
    }
}

void CGoToManager::ProcessGoTo(const IGoToSignal& signal)
{
    // typeid on the reference gives the signal's dynamic class, and the lookup is exact: a signal
    // of a class without its own entry is ignored.
    auto found = _handlers.find(typeid(signal));
    if (found == _handlers.end())
    {
        return;
    }
    found->second->ProcessAction(signal, nullptr, {}).OwnedBy(*this).Forget();
}

void CGoToManager::LockInput()
{
    // Two overlapping go-tos take the count 0, 1, 2, and the locker is added only at the first
    // step; on the way back it is removed only at the step from 1 to 0.
    if (_lockCount++ == 0)
    {
        _eventSystem.AddInputLocker(*_inputLock);
    }
}

void CGoToManager::UnlockInput()
{
    // The test for a positive count keeps an unmatched unlock from driving it below zero, which
    // would make the next LockInput skip adding the locker.
    if (_lockCount > 0 && --_lockCount == 0)
    {
        _eventSystem.RemoveInputLocker(*_inputLock);
    }
}

} // namespace Morvik
