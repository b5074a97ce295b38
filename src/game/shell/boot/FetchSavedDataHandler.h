#pragma once

#include "platform/core/tasks/Task.h"

namespace Morvik
{

class CPersistentSprites;
class CSaveLoaderThread;
class CUserDataHandler;

/// Reads the save once, before the base scene exists, and hands its player and pictures on, so that the player model
/// can be set up from them when the base scene is built.
class CFetchSavedDataHandler final
{
public:
    CFetchSavedDataHandler(CPersistentSprites& persistentSprites, CSaveLoaderThread& saveLoaderThread, CUserDataHandler& userDataHandler)
        : _persistentSprites(persistentSprites), _saveLoaderThread(saveLoaderThread), _userDataHandler(userDataHandler)
    {
    }

    /// Without a readable save nothing is handed on: the player starts new, or from the server's data.
    Platform::CTask<> Fetch();

private:
    CPersistentSprites& _persistentSprites;
    CSaveLoaderThread& _saveLoaderThread;
    CUserDataHandler& _userDataHandler;
};

} // namespace Morvik
