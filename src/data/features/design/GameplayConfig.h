#pragma once

namespace ServerData
{

/// Gameplay constants shared by game and server.
class CGameplayConfig final
{
public:
    static constexpr float MaxPlayerHealth = 150.0f;
    static constexpr float ExplosionDamageIncrease = 0.0f;
};

} // namespace ServerData
