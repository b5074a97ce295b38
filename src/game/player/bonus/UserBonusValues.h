#pragma once

namespace Morvik
{

/// The bonus values the player takes into the next mission.
// PENDING: the count, percent and tag lists, their set-up and the mission's gameplay data are to come.
class CUserBonusValues
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
};

} // namespace Morvik
