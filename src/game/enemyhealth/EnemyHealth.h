#pragma once

namespace Morvik
{

/// The mission's enemy health values, set when a mission starts and read when agents, drones and explosives are built.
class CEnemyHealth final
{
public:
    void Setup(float baseEnemyHealth, float enemyHealth)
    {
        _baseEnemyHealth = baseEnemyHealth;
        _enemyHealth = enemyHealth;
    }

    float BaseEnemyHealth() const { return _baseEnemyHealth; }
    float EnemyHealth() const { return _enemyHealth; }

private:
    float _baseEnemyHealth = 0;
    float _enemyHealth = 0;
};

} // namespace Morvik
