#pragma once

namespace Morvik
{

/// The player's perks.
// PENDING: the perks, their timers and gameplay values are to come.
class CUserPerks
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    void FirstSetup() {}
};

} // namespace Morvik
