/*
 * Pop-ups taken from the pool are tracked in _inUse until they come back, so that visibility can
 * be applied to all of them and the end of gameplay can collect them. A pop-up normally returns
 * itself through Return when its animation ends.
 */
#include "game/vfx/PopUpDamageCollection.h"

#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/vfx/PopUpDamage.h"

#include <algorithm>

namespace Morvik
{

CPopUpDamageCollection::CPopUpDamageCollection(CPopUpDamagePool& pool, CPlayerRotation& playerRotation, OrvaneEngine::IEventBus& eventBus)
    : _pool(pool), _playerRotation(playerRotation)
{
    eventBus.Subscribe(this, &CPopUpDamageCollection::OnGameModeDeactivated);
}

CPopUpDamage& CPopUpDamageCollection::Get()
{
    CPopUpDamage& popUp = _pool.Get();
    _inUse.emplace_back(&popUp);
    popUp.Setup(*this, _playerRotation);
    // Setup has just made the pop-up visible, so hiding must come after it.
    if (!IsVisible())
    {
        popUp.SetVisible(false);
    }
    return popUp;
}

void CPopUpDamageCollection::Return(CPopUpDamage& popUpDamage)
{
    auto found = std::find_if(_inUse.begin(), _inUse.end(), [&popUpDamage](const auto& used) { return used.Get() == &popUpDamage; });
    // A pop-up that is not in the list was already returned; stopping here keeps it from entering
    // the pool twice.
    if (found == _inUse.end())
    {
        return;
    }
    _inUse.erase(found);
    _pool.Return(popUpDamage);
}

void CPopUpDamageCollection::SetVisible(bool visible)
{
    _visible = visible;
    ApplyVisibility();
}

void CPopUpDamageCollection::ApplyVisibility()
{
    for (const auto& popUp : _inUse)
    {
        if (popUp)
        {
            popUp->SetVisible(IsVisible());
        }
    }
}

void CPopUpDamageCollection::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    // Other modes, or a signal without a mode, leave the pop-ups alone.
    if (!signal.GameMode || signal.GameMode->Id() != EGameMode::GamePlay)
    {
        return;
    }
    // Return erases from _inUse, which would invalidate a loop running over it, hence the copy.
    const std::vector<Platform::CRef<CPopUpDamage>> inUse = _inUse;
    for (const auto& popUp : inUse)
    {
        if (popUp)
        {
            Return(*popUp);
        }
    }
    // References that had become empty were skipped above and are dropped here.
    _inUse.clear();
    SetVisible(true);
}

} // namespace Morvik
