#pragma once

namespace Tessaro
{

/// The ads the game shows: here only whether one is on screen now.
// PENDING: placements, rewarded and interstitial requests and the mediation backend come with the ads service.
class IAdsManager
{
public:
    virtual ~IAdsManager() = default;
    /// An ad covers the game.
    virtual bool IsPlaying() const = 0;
};

} // namespace Tessaro
