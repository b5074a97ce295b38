#pragma once

namespace ServerData
{

/// The stats of a scene's mounted machine guns while a script is played.
struct CShootableStats
{
    float Damage = 0.2f;
    float Accuracy = 0.35f;
    /// The force of a hit.
    float Knockback = 1.0f;
};

} // namespace ServerData
