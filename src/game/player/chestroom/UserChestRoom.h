#pragma once

namespace Morvik
{

/// The player's chest room and its keys.
// PENDING: the keys, chests and their set-up are to come.
class CUserChestRoom
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    /// Whether the player holds every key the chest room asks for; no keys exist yet.
    bool HasAllRequiredKeys() const { return false; }
};

} // namespace Morvik
