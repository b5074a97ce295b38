#pragma once

#include <functional>

namespace Morvik
{

/// Decides whether a mission may be entered without a connection, and waits for one when it may not.
// PENDING: the remote rule that asks for a connection, the wait for it with its dialog and the offline choice come
// with the mission-enter check; this game's server runs on the machine, so a mission is never held back.
class CMissionEnterInternetChecker final
{
public:
    /// True when the player must be online to enter a mission and is not.
    bool CanBlockEnterMission() const { return false; }
    /// Runs the action once the mission may be entered.
    void TryConnectAndPlay(const std::function<void()>& action) const
    {
        if (action)
        {
            action();
        }
    }
};

} // namespace Morvik
