#pragma once

namespace Morvik
{

class CUser;

/// The player's record that the boot read from the save, which the player model sets itself up from once it exists;
/// the save's user data handler keeps it.
class IPreloadedUserData
{
public:
    virtual ~IPreloadedUserData() = default;

    /// Sets the player up from the preloaded record, or as a new player when there was none, and drops the record.
    virtual void SetupUserFromPreloadedData(CUser& user) = 0;
};

} // namespace Morvik
