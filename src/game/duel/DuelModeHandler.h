#pragma once

#include "platform/core/EnumNames.h"
#include "platform/core/Lifetime.h"

namespace Morvik
{

/// How a duel went for the player.
enum class EMissionResult : int
{
    Lose = 0,
    Win = 1,
    Draw = 2,
};
ENUM_NAMES(EMissionResult, Lose, Win, Draw)

/// Runs a duel against a recorded opponent inside a mission; while one runs the player cannot die.
// PENDING: only whether a duel runs; the duel records, the opponent, the 60-second clock and the result are to come
// with the duel mode.
class CDuelModeHandler final : public Platform::CLifetimeOwner
{
public:
    bool IsActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }
    /// Starts a duel at the mission's start.
    void Setup() {}
    /// Lose with fewer points than the opponent, Win with more, Draw when equal; no points are counted yet.
    EMissionResult GetMissionResult() const { return EMissionResult::Draw; }

private:
    bool _isActive = false;
};

} // namespace Morvik
