/*
 * When the user is to be deleted in this session, the old save is dropped rather than read, and
 * the caller gets the empty result whatever the deletion achieved.
 */
#include "game/shell/boot/SaveLoaderThread.h"

#include "engine/cancellation/CtsProvider.h"
#include "game/save/SaveGameHandler.h"
#include "game/save/SaveLoadResult.h"
#include "game/sync/account/DebugUserDeletionHandler.h"

namespace Morvik
{

Platform::CTask<CSaveLoadResult> CSaveLoaderThread::Start()
{
    if (_userDeletion.WillDeleteUserInThisSession())
    {
        _saveGameHandler.TryDeleteSave();
        co_return CSaveLoadResult::Empty();
    }
    co_return co_await _saveGameHandler.GetSavedDataOrDefault(_ctsProvider.Token());
}

} // namespace Morvik
