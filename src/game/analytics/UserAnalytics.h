#pragma once

#include "game/player/IUserAnalytics.h"

namespace Morvik
{

/// Tells the analytics services who the player is.
// PENDING: the analytics services are to come; the calls are recorded only.
class CUserAnalytics final : public IUserAnalytics
{
public:
    void SetUser() override { ++_setUserCount; }
    void SetServerUser() override { ++_setServerUserCount; }
    void SetUserTester() override { _isTester = true; }

private:
    int _setUserCount = 0;
    int _setServerUserCount = 0;
    bool _isTester = false;
};

} // namespace Morvik
