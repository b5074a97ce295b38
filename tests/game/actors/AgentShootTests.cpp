/*
 * Checks the hit-or-miss decision an agent takes as it starts shooting, once against a player
 * target and once against another. The target is set first, then the switch to AlertShooting
 * triggers the decision, which HitTarget shows without a tick or a shot fired.
 */
#include "game/actors/shooting/AgentShootHandler.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/hits/IImpactable.h"
#include "AgentFixture.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;

namespace
{

/// The player as agents see it: a target that is itself the part they hit.
class CPlayerLikeTarget final : public Platform::CLifetimeOwner, public ITargetable, public IDamageableTransform
{
public:
    CPlayerLikeTarget(Platform::CScene& scene, bool isPlayer) : _object(scene.CreateObject("Target")), _isPlayer(isPlayer) {}
    bool IsEnemy() const override { return false; }
    bool IsValid() const override { return true; }
    bool IsPlayer() const override { return _isPlayer; }
    Platform::CTransform& Transform() override { return _object.Transform(); }
    Platform::CTransform& Transform() const override { return _object.Transform(); }
    ServerData::EBodyPart GetHitPart() override { return ServerData::EBodyPart::UpperBody; }
    Platform::vec3 GetMissPoint() override { return Platform::vec3(0); }
    Platform::SUniqueId HitId() const override { return _id; }
    void Hit(const CHitInfo&) override {}

private:
    Platform::CObject& _object;
    bool _isPlayer;
    Platform::SUniqueId _id = Platform::SUniqueId::New();
};

TEST(AgentShootTest, TheFirstDecisionOfAShootingAlwaysHitsThePlayerAndOthersByAccuracy)
{
    CAgentWorld world;
    // With no accuracy a chance hit is ruled out, so a true HitTarget can come only from the rule
    // for the player.
    world.Character.Accuracy = 0;
    for (bool isPlayer : {true, false})
    {
        CAgent& agent = world.Spawn(EAgentState::AlertWaiting, {}, EAgentType::Combatant);
        CPlayerLikeTarget target(world.Scene, isPlayer);
        // The cast picks the ITargetable base out of the several bases the target class has.
        agent.TargetHandler().SetCurrentTarget(Platform::CRef<ITargetable>(static_cast<ITargetable*>(&target)));
        agent.CharacterState().SetState(EAgentState::AlertShooting);
        EXPECT_EQ(agent.ShootHandler().HitTarget(), isPlayer) << "player " << isPlayer;
        EXPECT_EQ(agent.ShootHandler().ShotCount(), 0);
        // Ends the shooting before the target goes out of scope, as the agent lives on in the
        // world after this pass of the loop.
        agent.CharacterState().EndOfShoot();
    }
}

} // namespace
