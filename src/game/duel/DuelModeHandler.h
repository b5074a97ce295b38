#pragma once

#include "platform/core/Lifetime.h"

namespace Morvik
{

/// Runs a duel against a recorded opponent inside a mission; while one runs the player cannot die.
// PENDING: only whether a duel runs; the duel records, the opponent, the 60-second clock and the result are to come
// with the duel mode.
class CDuelModeHandler final : public Platform::CLifetimeOwner
{
public:
    bool IsActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }

private:
    bool _isActive = false;
};

} // namespace Morvik
