#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"

#include <vector>

namespace Morvik
{

class CAgentHealth;
class CCharacterModel;
class CCharacterState;
class CGameplayConfig;
class CParachute;
class CParachutePool;
class CParachuteSpawnPoint;
class CWaypoint;

/// Brings an agent spawned at a parachute point down along a curved path under a canopy and lands it into combat.
class CAgentParachuteHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr float RotationEase = 10.0f;
    static constexpr float DistanceThreshold = 0.0001f;
    static constexpr int PathPointCount = 21;

    /// Without a pool the agent comes down without a canopy.
    CAgentParachuteHandler(CCharacterState& state, Platform::CRef<CWaypoint> spawnPoint, const CGameplayConfig& gameplayConfig,
                           CParachutePool* parachutePool);

    void Setup(CCharacterModel& model, CAgentHealth& health);
    void Tick(float deltaTime);
    void Clear();

    bool IsParachuting() const { return _isParachuting; }
    const std::vector<Platform::vec3>& Path() const { return _path; }
    CParachute* Parachute() const { return _parachute.Get(); }

private:
    void OnStateChanged();
    void Land();

    CCharacterState& _state;
    Platform::CRef<CParachuteSpawnPoint> _spawnPoint;
    const CGameplayConfig& _gameplayConfig;
    Platform::CRef<CParachutePool> _parachutePool;
    Platform::CRef<CParachute> _parachute;
    Platform::CRef<CCharacterModel> _model;
    Platform::CRef<CAgentHealth> _health;
    std::vector<Platform::vec3> _path;
    int _pointIndex = 0;
    bool _isParachuting = false;
    float _speed = 0;
};

} // namespace Morvik
