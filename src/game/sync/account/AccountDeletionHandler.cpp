/*
 * Deletes the player's account on the server, then the local save, and then exits the game.
 * DeleteAccountAsync is the outer layer, which shows the processing screen and restores the state
 * after an error; DeleteEverywhereAsync does the steps and reports through switchedOff whether
 * there is anything to restore. A refusal by the server is handled in the inner method, which then
 * returns normally, while other failures reach the outer one as exceptions.
 */
#include "game/sync/account/AccountDeletionHandler.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "data/net/hits/AccountHits.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/save/AutoSaver.h"
#include "game/save/SaveGameHandler.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/hits/HitBuilder.h"

#include <filesystem>
#include <stdexcept>

namespace Morvik
{

void CAccountDeletionHandler::Initialize()
{
    _eventBus.AddTaskHandler<CDeleteAccountTask>([this](const CDeleteAccountTask&) { DeleteAccountAsync().OwnedBy(*this).Forget(); });
}

Platform::CTask<> CAccountDeletionHandler::DeleteAccountAsync()
{
    _eventBus.ProcessTask(CSetProcessingVisibleTask(true));
    bool switchedOff = false;
    try
    {
        co_await DeleteEverywhereAsync(switchedOff);
        co_return;
    }
    catch (const Platform::CTaskCancelled&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Platform::LogError("Deleting the account failed: {}", error.what());
    }
    // Never leave the player behind a screen that blocks the game for good.
    _eventBus.ProcessTask(CSetProcessingVisibleTask(false));
    // Still false when the failure came before the switches, as with an unreachable server; then
    // there is nothing to turn back on.
    if (switchedOff)
    {
        _eventBus.ProcessTask(CSetNotificationsActiveTask(true));
        _autoSaver.Enable();
    }
    _eventBus.Send(CServerErrorDialogSignal(EErrorCode::Internal));
}

Platform::CTask<> CAccountDeletionHandler::DeleteEverywhereAsync(bool& switchedOff)
{
    if (_connectionStatus.Status() == EConnectionStatus::ServerConnected)
    {
        // An unreachable server becomes an exception here, so the local save is not deleted while
        // the account remains on the server.
        auto result = co_await _hitBuilder.GetBuilder(std::make_shared<ServerData::CDeleteAccountRequest>())
                          .SetSendAsSingleHit()
                          .SetThrowOnServerUnreachable()
                          .BuildAndSendAsync<ServerData::CResponseHit>();
        // Nothing local has been touched at this point, so a refusal needs no restoring.
        if (result.ErrorCode())
        {
            _eventBus.ProcessTask(CSetProcessingVisibleTask(false));
            _eventBus.Send(CServerErrorDialogSignal(*result.ErrorCode()));
            co_return;
        }
    }
    _eventBus.ProcessTask(CSetNotificationsActiveTask(false));
    // Must come before the save is deleted, or an automatic save could write the file again.
    _autoSaver.Disable();
    // Set before the deletion starts, so that an exception from it makes the caller turn both back
    // on.
    switchedOff = true;
    co_await _saveGameHandler.DeleteSave();
    if (std::filesystem::exists(_saveGameHandler.SaveFilePath()))
    {
        // Closing now would tell the player the save is gone while it is still there.
        throw std::runtime_error("the save file could not be removed: " + _saveGameHandler.SaveFilePath().string());
    }
    _eventBus.ProcessTask(CSetProcessingVisibleTask(false));
    if (_exitAppHandler)
    {
        _exitAppHandler->ExitApp();
    }
}

} // namespace Morvik
