#pragma once

namespace Morvik
{

/// What the player model tells the analytics about who the player is; the analytics' user analytics listens.
class IUserAnalytics
{
public:
    virtual ~IUserAnalytics() = default;

    virtual void SetUser() = 0;
    virtual void SetServerUser() = 0;
    virtual void SetUserTester() = 0;
};

} // namespace Morvik
