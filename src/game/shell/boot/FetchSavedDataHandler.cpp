/*
 * Splits one save read between two consumers: the user data is moved into a shared immutable
 * object, the sprites come from the same result.
 */
#include "game/shell/boot/FetchSavedDataHandler.h"

#include "game/save/SaveLoadResult.h"
#include "game/save/UserDataHandler.h"
#include "game/shell/PersistentSprites.h"
#include "game/shell/boot/SaveLoaderThread.h"

namespace Morvik
{

Platform::CTask<> CFetchSavedDataHandler::Fetch()
{
    CSaveLoadResult result = co_await _saveLoaderThread.Start();
    if (!result.IsSuccess())
    {
        co_return;
    }
    // A successful read can still lack user data; the sprites are passed on either way.
    if (result.SavedGameData->UserData)
    {
        _userDataHandler.PreloadUserData(std::make_shared<const SUserData>(std::move(*result.SavedGameData->UserData)));
    }
    _persistentSprites.PreloadSprites(result.SavedGameData->SpritesData);
}

} // namespace Morvik
