/*
 * Brings loaded save data to the current version by running a table of conversions, one step per
 * version. The table holds versions 1 to 3, and each of these drops the player. The walk does not
 * write the version number itself, so a conversion has to do that.
 */
#include "game/save/SaveVersionHandler.h"

#include "platform/core/Log.h"
#include "game/save/SavedGameData.h"

namespace Morvik
{

CSaveVersionHandler::CSaveVersionHandler()
{
    for (int version = 1; version <= 3; ++version)
    {
        _versionConversions.emplace(version, &CSaveVersionHandler::DeleteOldSave);
    }
}

void CSaveVersionHandler::TryConvertSave(CSavedGameData& data) const
{
    // Equal versions pass through untouched, since the loop below has no step to run.
    const int version = data.SaveVersion;
    if (version > SaveVersion)
    {
        Platform::LogWarning("CSaveVersionHandler - Save file version is higher than current application version. Save version: {}, "
                             "Current version: {}",
                             version, SaveVersion);
        return;
    }
    // A file without a version, or with a negative one, is older than any version that had conversions.
    if (version < 1)
    {
        DeleteOldSave(data);
        return;
    }
    // A file of version 2 runs steps 2 and 3; the second finds the player already gone and changes
    // nothing. A later step must therefore accept data without a player. A version without an
    // entry is skipped.
    for (int k = version; k < SaveVersion; ++k)
    {
        if (auto found = _versionConversions.find(k); found != _versionConversions.end())
        {
            found->second(data);
        }
    }
}

void CSaveVersionHandler::DeleteOldSave(CSavedGameData& data)
{
    data.UserData.reset();
    data.SaveVersion = SaveVersion;
}

} // namespace Morvik
