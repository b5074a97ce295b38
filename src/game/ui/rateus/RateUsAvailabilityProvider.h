#pragma once

namespace Morvik
{

/// Decides when the player may be asked to rate the game.
// PENDING: the rating prompt is to come with its own feature; it never asks.
class CRateUsAvailabilityProvider final
{
public:
    bool IsAvailable() const { return false; }
};

} // namespace Morvik
