/*
 * Fires hand-built hits at single zones of a spawned agent and checks what reaches its health, its
 * state and the world's list of reported hits. Tests that need special settings change the world
 * before they spawn through Soldier, then pick a zone with Zone and pass it a Shot. The zone is
 * the entry point for the hits, so armour, resistance and the link to the agent's health are
 * exercised together. Nothing is ticked, so effects must show as soon as Hit returns.
 */
#include "game/actors/health/AgentHealth.h"
#include "game/characters/CharacterArmoredPart.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/hits/HitInfo.h"
#include "AgentFixture.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using ServerData::EBodyPart;

namespace
{

class CAgentHitTest : public testing::Test
{
protected:
    CAgent& Soldier(EAgentState state = EAgentState::Safe) { return World.Spawn(state, {}, EAgentType::Combatant); }

    static CCharacterBodyPart& Zone(CAgent& agent, EBodyPart part) { return agent.Model()->BodyPartsCollection().GetBodyPart(part); }

    // The last point lies 40 units behind the hit point against the shot's direction, which
    // matches the default distance. Passing another distance changes just that number and leaves
    // the points where they are.
    static CHitInfo Shot(float damage, EDamageSourceType source = EDamageSourceType::Player, float distance = 40)
    {
        return CHitInfo(damage, 2.0f, nullptr, source, Platform::vec3(0, 1.7f, 0), Platform::vec3(0, 0, 1), Platform::vec3(0, 1.7f, -40),
                        distance);
    }

    CAgentWorld World;
};

TEST_F(CAgentHitTest, AHelmetStopsTheFirstShotFliesOffAndLetsTheNextThrough)
{
    CAgent& agent = Soldier();
    CCharacterBodyPart& head = Zone(agent, EBodyPart::Head);
    ASSERT_TRUE(head.IsArmored());
    EXPECT_EQ(head.ImpactId(), EImpactId::Metal);
    EXPECT_FALSE(head.IsShootThrough());

    head.Hit(Shot(30));
    EXPECT_EQ(agent.AgentHealth().Health(), 100.0f);
    EXPECT_FALSE(head.IsArmored());
    EXPECT_EQ(head.ArmoredPart()->Object().Parent(), nullptr) << "the helmet leaves the head";
    EXPECT_EQ(agent.CharacterState().State(), EAgentState::InitialAlert) << "a blocked shot still alerts";
    EXPECT_TRUE(World.Hits.empty()) << "the health reports nothing for a blocked hit";

    // The same damage now goes through in full, 100 - 30 = 70, and makes the first entry in
    // World.Hits.
    head.Hit(Shot(30));
    EXPECT_EQ(agent.AgentHealth().Health(), 70.0f);
    ASSERT_EQ(World.Hits.size(), 1u);
    EXPECT_EQ(World.Hits[0].HitPart, EBodyPart::Head);
    EXPECT_EQ(World.Hits[0].Distance, 40.0f) << "a scene unit is a metre: the ray distance is reported as it is";

    // Back in its pool, the model wears its helmet again, where it hung.
    head.ArmoredPart()->OnReturnToPool();
    EXPECT_TRUE(head.ArmoredPart()->IsAttached());
    EXPECT_EQ(head.ArmoredPart()->Object().Parent(), &head.Object());
}

TEST_F(CAgentHitTest, ResistanceLessensOnlyThePlayersShots)
{
    World.Character.LegsResistance = 0.5f;
    World.EnemyHealth.Setup(100, 200);
    struct SCase
    {
        EDamageSourceType Source;
        float Damage;
        float Lost;
    };
    // Health is 200 × 1 here; another agent's bullets count double (200 / 100), an explosion as it is.
    for (const SCase& c :
         {SCase{EDamageSourceType::Player, 40, 20}, SCase{EDamageSourceType::Agent, 10, 20}, SCase{EDamageSourceType::Explosion, 30, 30}})
    {
        // A fresh agent for each case, so the loss is measured from full health. In the player's
        // row the foot lets half through: 40 × (1 - 0.5) = 20.
        CAgent& agent = Soldier(EAgentState::AlertWaiting);
        Zone(agent, EBodyPart::LeftFoot).Hit(Shot(c.Damage, c.Source));
        EXPECT_FLOAT_EQ(agent.AgentHealth().MaxHealth() - agent.AgentHealth().Health(), c.Lost) << Platform::EnumName(c.Source);
    }
}

TEST_F(CAgentHitTest, AWhollyResistantZoneTakesTheHitAsBlocked)
{
    World.Character.LegsResistance = 1;
    CAgent& agent = Soldier(EAgentState::AlertWaiting);
    CCharacterBodyPart& foot = Zone(agent, EBodyPart::LeftFoot);
    EXPECT_EQ(foot.ImpactId(), EImpactId::Metal);
    foot.Hit(Shot(50));
    // Unlike the hit stopped by the helmet, this one is reported, with its blocked flag set.
    ASSERT_EQ(World.Hits.size(), 1u);
    EXPECT_TRUE(World.Hits[0].IsBlockedHit);
    EXPECT_EQ(agent.CharacterState().State(), EAgentState::AlertWaiting);
}

TEST_F(CAgentHitTest, BeforeTheTutorialMissionIsDoneAnyHitKills)
{
    World.Tutorial.SetTutorialMissionDone(false);
    CAgent& agent = Soldier(EAgentState::AlertWaiting);
    // One point of damage to a foot is far below full health, so the death has to come from the
    // tutorial rule.
    Zone(agent, EBodyPart::LeftFoot).Hit(Shot(1, EDamageSourceType::Agent));
    EXPECT_TRUE(agent.AgentHealth().IsDead());
    EXPECT_EQ(agent.CharacterState().State(), EAgentState::Dead);
}

TEST_F(CAgentHitTest, AModelWhoseAgentIsGoneTakesHitsAsNobodys)
{
    CAgent& agent = Soldier(EAgentState::Safe);
    CCharacterBodyPart& chest = Zone(agent, EBodyPart::UpperBody);
    // Both links are shown to work first; otherwise the null and the false below would also pass
    // for a zone that was never connected.
    ASSERT_EQ(chest.AgentHealth(), &agent.AgentHealth());
    ASSERT_TRUE(chest.TriggerShoot());

    // The agent ends with its health and alerter while the model is still in the level, not yet back in its pool.
    World.Agents.clear();
    // The agent reference dangles from here on; chest can still be used because its model is not
    // destroyed with the agent.
    EXPECT_EQ(chest.AgentHealth(), nullptr);
    EXPECT_FALSE(chest.TriggerShoot());
    EXPECT_NO_THROW(chest.Hit(Shot(30)));
    EXPECT_TRUE(World.Hits.empty());
}

} // namespace
