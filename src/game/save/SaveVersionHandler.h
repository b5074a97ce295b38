#pragma once

#include <functional>
#include <map>

namespace Morvik
{

struct CSavedGameData;

/// Brings a save file of an older version up to the version this build writes.
class CSaveVersionHandler final
{
public:
    static constexpr int SaveVersion = 4;

    CSaveVersionHandler();

    /// Runs the conversion of each version from the file's up to the current one, in order. A file of a newer build is
    /// used as it stands, with a warning.
    void TryConvertSave(CSavedGameData& data) const;
    /// Versions before 4 kept the player in a form this build cannot read: the player starts anew, the pictures stay.
    static void DeleteOldSave(CSavedGameData& data);

private:
    std::map<int, std::function<void(CSavedGameData&)>> _versionConversions;
};

} // namespace Morvik
