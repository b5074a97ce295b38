#pragma once

#include "platform/core/tasks/Task.h"

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

class CDebugUserDeletionHandler;
class CSaveGameHandler;
struct CSaveLoadResult;

/// Reads the save file once for the boot.
class CSaveLoaderThread final
{
public:
    CSaveLoaderThread(OrvaneEngine::ICtsProvider& ctsProvider, CSaveGameHandler& saveGameHandler, CDebugUserDeletionHandler& userDeletion)
        : _ctsProvider(ctsProvider), _saveGameHandler(saveGameHandler), _userDeletion(userDeletion)
    {
    }

    /// The save, converted to the current version; no data when there is none or it could not be read. A file that
    /// could not be read is kept aside by the save handler, so the new player's first write does not replace it.
    Platform::CTask<CSaveLoadResult> Start();

private:
    OrvaneEngine::ICtsProvider& _ctsProvider;
    CSaveGameHandler& _saveGameHandler;
    CDebugUserDeletionHandler& _userDeletion;
};

} // namespace Morvik
