#pragma once

namespace Morvik
{

/// The player's league standing.
// PENDING: ranks, league players and their set-up are to come.
class CUserLeagues
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    void FirstSetup() {}
};

} // namespace Morvik
