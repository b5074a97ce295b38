#pragma once

#include "game/hits/Effect.h"
#include "platform/math/Math.h"

#include <string>

namespace Morvik
{

/// Where an agent's health shows the floating numbers of the player's hits and the points of duel kills.
/// The mission's pop-up collection implements it; without one bound, hits show no numbers.
class IDamagePopUps
{
public:
    virtual ~IDamagePopUps() = default;
    /// A damage number rising over a point; critical hits and damage over time take their own colours.
    virtual void ShowDamagePopUp(float damage, bool critical, EEffectType effectType, Platform::vec3 position) = 0;
    /// A duel text ("+10") in the duel style.
    virtual void ShowDuelPopUp(const std::string& text, Platform::vec3 position) = 0;
};

} // namespace Morvik
