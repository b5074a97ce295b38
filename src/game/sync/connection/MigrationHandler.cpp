/*
 * Settles which of two saves survives. One task shows both sides of the conflict to the player and
 * waits for a choice; the other skips the question and goes straight to loading. Keeping the local
 * save ends in a request that carries the local user to the server, while the remote save goes
 * through LoadRemoteSave, which both tasks share.
 */
#include "game/sync/connection/MigrationHandler.h"

#include "engine/events/EventBus.h"
#include "engine/events/WaitForSignal.h"
#include "data/net/hits/UserUpdateHits.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/IGameLoader.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/sync/account/CommunicationTokenProvider.h"
#include "game/sync/hits/HitBuilder.h"

namespace Morvik
{

void CMigrationHandler::Initialize()
{
    _eventBus.AddAsyncTaskHandler(this, &CMigrationHandler::HandleMigrationAsync);
    _eventBus.AddAsyncTaskHandler(this, &CMigrationHandler::LoadRemoteUserAsync);
}

Platform::CTask<> CMigrationHandler::HandleMigrationAsync(const CUserMigrationTask& task, Platform::CCancellationToken token)
{
    // ProcessMigration sends its task even when the server named no conflict; a null user then
    // ends it here without a dialog.
    if (!task.RemoteUser)
    {
        co_return;
    }
    std::shared_ptr<const ServerData::CUserDto> remoteUser = task.RemoteUser;
    // Shared between the callback and the poll below, so the dialog can still write its answer
    // after a cancellation has ended this coroutine.
    auto choice = std::make_shared<EUserMigrationResult>(EUserMigrationResult::None);
    _eventBus.Send(CUserMigrationDialogSignal(std::make_shared<ServerData::CUserDto>(*remoteUser), false,
                                              [choice](EUserMigrationResult result) { *choice = result; }));
    co_await OrvaneEngine::Detail::PollUntil([choice] { return *choice != EUserMigrationResult::None; }, token);
    if (*choice == EUserMigrationResult::UseLocal)
    {
        auto local = _eventBus.ProcessTask<CGetUserDtoRequest, CGetUserDtoResponse>(CGetUserDtoRequest());
        // Stays empty when the local player cannot be had; the request goes out all the same.
        std::optional<ServerData::CUserDto> user;
        if (local && local->Data)
        {
            user = *local->Data;
        }
        auto request =
            std::make_shared<ServerData::CUseLocalUserRequest>(_communicationTokenProvider.CommunicationToken(), std::move(user));
        _hitBuilder.GetBuilder(std::move(request)).SetExecuteImmediately().BuildAndSend();
        co_return;
    }
    co_await LoadRemoteSave(std::move(remoteUser), token);
}

Platform::CTask<> CMigrationHandler::LoadRemoteUserAsync(const CLoadRemoteUserTask& task, Platform::CCancellationToken token)
{
    co_await LoadRemoteSave(task.RemoteUser, token);
}

Platform::CTask<> CMigrationHandler::LoadRemoteSave(std::shared_ptr<const ServerData::CUserDto> remoteUser,
                                                    Platform::CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    // The order matters: the running mode is left first, so that it does not play on while its
    // player is replaced, and the first mode loads last, on the new data.
    if (_gameLoader)
    {
        co_await _gameLoader->LoadGameModeAsync(std::make_shared<CNullGameMode>(), true);
    }
    _eventBus.ProcessTask(CSetUserDataRequest(std::const_pointer_cast<ServerData::CUserDto>(remoteUser)));
    if (_initialGameModeLoader)
    {
        _initialGameModeLoader->LoadInitialGameMode();
    }
}

} // namespace Morvik
