#pragma once

namespace Morvik
{

/// The player's town building.
// PENDING: the towns, buildings and their set-up are to come.
class CUserDiorama
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    bool IsActive() const { return false; }
    bool AreAllTownsCompleted() const { return false; }
};

} // namespace Morvik
