#pragma once

#include <string>

namespace Tessaro
{

/// Keeps the uid of the player's auth record on the server, so that a later start signs in to the same account.
/// It is the client's credential towards the server: the preferences file it lives in is its owner's only.
class CAuthUidStorage final
{
public:
    static constexpr const char* AuthUidKey = "app_auid";

    /// Reads the kept uid; starts with none when the player is to be deleted on the server in this run.
    explicit CAuthUidStorage(bool startEmpty);

    /// Empty when the server has handed out none yet.
    const std::string& AuthUid() const { return _authUid; }
    /// Sets the uid and writes it to the preferences at once.
    void SetAuthUid(std::string authUid);

private:
    std::string _authUid;
};

} // namespace Tessaro
