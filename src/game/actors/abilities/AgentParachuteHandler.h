#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

#include <vector>

namespace Morvik
{

class CAgentHealth;
class CCharacterModel;
class CCharacterState;
class CGameplayConfig;
class CParachuteSpawnPoint;
class CWaypoint;

/// Brings an agent spawned at a parachute point down along a curved path and lands it into combat.
// PENDING: no canopy: the parachute pool and its fade-out are not in the game yet; the descent, the deadly hits in the
// air and the landing work without it.
class CAgentParachuteHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr float RotationEase = 10.0f;
    static constexpr float DistanceThreshold = 0.0001f;
    static constexpr int PathPointCount = 21;

    CAgentParachuteHandler(CCharacterState& state, Platform::CRef<CWaypoint> spawnPoint, const CGameplayConfig& gameplayConfig);

    void Setup(CCharacterModel& model, CAgentHealth& health);
    void Tick(float deltaTime);
    void Clear();

    bool IsParachuting() const { return _isParachuting; }
    const std::vector<Platform::vec3>& Path() const { return _path; }

private:
    void OnStateChanged();
    void Land();

    CCharacterState& _state;
    Platform::CRef<CParachuteSpawnPoint> _spawnPoint;
    const CGameplayConfig& _gameplayConfig;
    CCharacterModel* _model = nullptr;
    CAgentHealth* _health = nullptr;
    std::vector<Platform::vec3> _path;
    int _pointIndex = 0;
    bool _isParachuting = false;
    float _speed = 0;
};

} // namespace Morvik
