/*
 * Waits for the main menu to become active and then queues an offer of any best prize still owed.
 * The check is made twice, on queuing and again when the queued action runs, because the prize may
 * have been claimed or a menu opened in between. The prize itself is not stored here but read from
 * the player's chest room.
 */
#include "game/ui/chestroom/ChestRoomUnclaimedPrizeHandler.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "data/values/IValueEntity.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

#include <optional>
#include <string>

namespace Morvik
{

void CChestRoomUnclaimedPrizeHandler::Inject(CUser& user, ILazyStartupQueue& lazyStartupQueue, OrvaneEngine::IEventBus& eventBus,
                                             OrvaneEngine::IMenuManager& menuManager)
{
    _user = &user;
    _lazyStartupQueue = &lazyStartupQueue;
    _eventBus = &eventBus;
    _menuManager = &menuManager;
}

void CChestRoomUnclaimedPrizeHandler::Initialize()
{
    _eventBus->Subscribe(this, &CChestRoomUnclaimedPrizeHandler::OnGameModeActivated);
}

void CChestRoomUnclaimedPrizeHandler::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    // The flag allows one queued action at a time, so repeated returns to the main menu do not
    // pile up offers.
    if (_isQueued || !GameModeQueries::IsMainMenu(signal.GameMode.get()) || !_user->ChestRoom().HasUnclaimedBestPrize())
    {
        return;
    }
    _isQueued = true;
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>(
        [this]
        {
            // Cleared before the attempt, so that even if no offer is made now, a later activation
            // of the main menu can queue another.
            _isQueued = false;
            TryOfferUnclaimedPrize();
        },
        PopUpPriority));
}

bool CChestRoomUnclaimedPrizeHandler::TryOfferUnclaimedPrize()
{
    auto& chestRoom = _user->ChestRoom();
    // An open chest room may be handling this same prize itself, and an open claim screen may
    // already show it; a second request would offer it twice.
    if (!chestRoom.HasUnclaimedBestPrize() || _menuManager->IsMenuActive(static_cast<std::int32_t>(EMenuId::ClaimPrizeMenu)) ||
        _menuManager->IsMenuActive(static_cast<std::int32_t>(EMenuId::ChestRoomMenu)))
    {
        return false;
    }
    // Nothing was booked, so the prize resolves to the same one the last chest showed.
    auto prize = chestRoom.GetBestReward();
    Platform::LogInfo("Chest room: the unclaimed best prize {} is handed over again",
                      prize ? std::string(Platform::EnumName(prize->Id())) : std::string("none"));
    _eventBus->Send(COpenClaimPrizeSignal(std::nullopt, std::move(prize), EClaimPrizeContext::ChestRoom, 0));
    // True means only that the request was sent; the prize remains owed until it is booked.
    return true;
}

REGISTER_COMPONENT(CChestRoomUnclaimedPrizeHandler);

} // namespace Morvik
