#pragma once
// Stand-ins for the actors a mission counts: a target with a health that can die, and its aim point.

#include "platform/core/lifetime/Lifetime.h"
#include "engine/events/Event.h"
#include "game/actors/brain/AgentAlerter.h"
#include "game/mission/targets/MissionTarget.h"
#include "game/mission/targets/MissionTargetCollection.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace MorvikTest
{

class CFakeHealth final : public Morvik::IMissionTargetHealth
{
public:
    Platform::SUniqueId Id() const override { return _id; }
    OrvaneEngine::CEvent<void>& OnDeath() override { return _onDeath; }
    bool IsDead() const override { return _dead; }
    void Kill() override
    {
        if (!_dead)
        {
            _dead = true;
            _onDeath.Invoke();
        }
    }

private:
    Platform::SUniqueId _id = Platform::SUniqueId::New();
    OrvaneEngine::CEvent<void> _onDeath{"fake_death"};
    bool _dead = false;
};

/// An agent as the mission sees it: required or not, enemy or ally, somewhere in the world.
class CFakeTarget final : public Platform::CLifetimeOwner,
                          public Morvik::ITargetableMissionTarget,
                          public Morvik::ITargetable,
                          public Morvik::IAlertable
{
public:
    CFakeTarget(bool requiredToMission, bool isEnemy, Platform::vec3 position = Platform::vec3(0.0f))
        : _required(requiredToMission), _enemy(isEnemy), _position(position)
    {
    }

    static std::shared_ptr<CFakeTarget> Enemy(Platform::vec3 position = Platform::vec3(0.0f))
    {
        return std::make_shared<CFakeTarget>(true, true, position);
    }
    static std::shared_ptr<CFakeTarget> Ally() { return std::make_shared<CFakeTarget>(true, false); }

    Morvik::IMissionTargetHealth& Health() override { return _health; }
    bool RequiredToMission() const override { return _required; }
    bool IsEnemy() const override { return _enemy; }
    void Clear() override { ++Cleared; }
    Morvik::ITargetable& Target() override { return *this; }

    bool IsValid() const override { return !_health.IsDead(); }
    bool IsPlayer() const override { return false; }
    Platform::CTransform& Transform() override { throw std::logic_error("no transform"); }
    ServerData::EBodyPart GetHitPart() override { return {}; }
    Platform::vec3 GetMissPoint() override { return _position; }

    Morvik::CAgentAlerter& Alerter() override
    {
        if (!AgentAlerter)
        {
            throw std::logic_error("no alerter");
        }
        return *AgentAlerter;
    }
    Platform::vec3 Position() const override { return _position; }

    void Die() { _health.Kill(); }

    int Cleared = 0;
    /// The alerter that alarm reaches the target through, when the test gives it one.
    Morvik::CAgentAlerter* AgentAlerter = nullptr;

private:
    CFakeHealth _health;
    bool _required;
    bool _enemy;
    Platform::vec3 _position;
};

/// Adds required enemies to the mission's targets in one batch, as a wave spawns them, and gives them back.
inline std::vector<std::shared_ptr<CFakeTarget>> AddEnemies(Morvik::CMissionTargetCollection& collection, int count)
{
    std::vector<std::shared_ptr<CFakeTarget>> added;
    std::vector<std::shared_ptr<Morvik::IMissionTarget>> targets;
    for (int i = 0; i < count; ++i)
    {
        added.push_back(CFakeTarget::Enemy());
        targets.push_back(added.back());
    }
    collection.AddTarget(targets);
    return added;
}

} // namespace MorvikTest
