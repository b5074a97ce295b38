#pragma once

#include <memory>

namespace Morvik
{

class CUser;
struct SUserData;

/// Keeps the player's saved data from the boot until the player model is set up from it.
// PENDING: the saved-data, user-record and set-data requests are to come with the save file work.
class CUserDataHandler
{
public:
    void PreloadUserData(std::shared_ptr<const SUserData> savedUserData) { _preloaded = std::move(savedUserData); }
    /// Sets the player up from the preloaded data, or as a new player when there was none, and drops the data.
    void SetupUserFromPreloadedData(CUser& user);

private:
    std::shared_ptr<const SUserData> _preloaded;
};

} // namespace Morvik
