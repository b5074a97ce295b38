/*
 * Connects three currency holders to the player's holdings. The constructor only subscribes; the
 * holders start out null, and the handler for an activated game mode binds them, which also gives
 * their listeners the holdings at once.
 */
#include "game/ui/topbar/MorvikViewModel.h"

#include "engine/events/EventBus.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"

namespace Morvik
{

using ServerData::EValueEntity;

CMorvikViewModel::CMorvikViewModel(CUser& user, OrvaneEngine::IEventBus& eventBus) : _user(user)
{
    eventBus.Subscribe(this, &CMorvikViewModel::OnGameModeActivated);
}

void CMorvikViewModel::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    // Activating another mode leaves the holders' values and bindings as they are.
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        return;
    }
    auto& holdings = _user.OwnedValueEntities();
    _energy.BindFrom(holdings.GetOwnedEntity(EValueEntity::Energy));
    _hardCurrency.BindFrom(holdings.GetOwnedEntity(EValueEntity::HardCurrency));
    _softCurrency.BindFrom(holdings.GetOwnedEntity(EValueEntity::SoftCurrency));
}

} // namespace Morvik
