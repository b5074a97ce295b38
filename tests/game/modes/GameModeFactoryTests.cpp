/*
 * Checks how the factory turns a launch request into the data of a play mode: the variant it
 * settles on, the scenes it lists, and the player's state it keeps from that moment. A request
 * comes either from the menus, with chapter and mission configs, or by mission id alone. Several
 * tests change the campaign, the event or the connection between two launches and compare the
 * modes, so the order of their steps is part of what they check.
 */
#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/MissionBuilder.h"
#include "data/missions/MissionVariant.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "support/LogCapture.h"
#include "ModesFixture.h"

namespace ModesTests
{

using ServerData::CMissionId;
using ServerData::EMissionId;
using ServerData::EMissionVariant;

/// A level whose script has no Default: every campaign level has one, so the test brings its own.
class CWithoutDefaultVariants final : public ServerData::CMissionVariant
{
public:
    EMissionId MissionId() const override { return EMissionId::Test_1; }

protected:
    void CreateVariants(ServerData::CMissionBuilder& builder) override
    {
        // The order counts: Variant4 is added first, so it is the one the fallback is expected to
        // take.
        for (auto variant : {EMissionVariant::Variant4, EMissionVariant::Variant7})
        {
            AddVariant(builder.Create(variant, {}).AddKillWave(1.0f, ServerData::EMissionWaveType::Normal).Build());
        }
    }
};

TEST_F(CModesTest, ALaunchByIdFallsBackToTheDefaultThenTheFirstVariantAndFailsWithoutAny)
{
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    const CMissionId configured(EMissionId::AfghanistanBase01Mission1, EMissionVariant::Variant1);
    // A configured variant comes back unchanged and without a warning, which the empty log below
    // confirms.
    EXPECT_EQ(Factory.ResolveLaunchableMissionId(configured), configured);
    EXPECT_TRUE(warnings.Lines().empty());

    ServerData::CMissionBuilder builder;
    // Registered before the cases run, as the second of them asks for this level.
    Variants.AddVariant(ServerData::CMissionVariant::Create<CWithoutDefaultVariants>(builder));
    // The first case asks for a variant its mission lacks and gets Default. The second asks for
    // Default itself, which its level lacks, and gets that level's first variant.
    const struct
    {
        CMissionId Requested;
        EMissionVariant Launched;
    } cases[] = {
        {CMissionId(EMissionId::AfghanistanBase01Mission1, EMissionVariant::Variant10), EMissionVariant::Default},
        {CMissionId(EMissionId::Test_1, EMissionVariant::Default), EMissionVariant::Variant4},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(Factory.ResolveLaunchableMissionId(test.Requested).VariantId(), test.Launched);
    }
    // One warning for each of the two fallbacks. It is an assertion because the next line reads
    // the first entry.
    ASSERT_EQ(warnings.Lines().size(), 2u);
    EXPECT_EQ(warnings.Lines()[0],
              "[GameModeFactory] Variant Variant10 is not configured for AfghanistanBase01Mission1, launching Default instead.");
    // This mission has no variant to fall back to, so the launch is refused with an exception
    // instead of a substitute.
    EXPECT_THROW((void)Factory.ResolveLaunchableMissionId(CMissionId(EMissionId::FakeDuelMission, EMissionVariant::Default)),
                 std::runtime_error);
}

TEST_F(CModesTest, AMissionFromTheMenusPlaysTheRemoteVariantAndItsLocationThenItsMissionScene)
{
    // Ties the mission to its location scene and its own scene; the mode is expected to list them
    // in that order.
    Resources.Missions.Insert(
        EMissionId::AfghanistanBase01Mission1,
        {EMissionId::AfghanistanBase01Mission1, ESceneId::AfghanistanBaseScene01, ESceneId::AfghanistanBase01Mission01});
    const auto& campaign = *PlayModes.GetGameMode<ServerData::CCampaignConfigBase>(ServerData::EPlayModeId::Campaign);
    const auto& tutorial = campaign.GetTutorialMission(0);
    const auto* chapter = campaign.GetChapter(ServerData::EChapterId::Chapter1);
    // An index past the mission's alternatives takes its first.
    Remote.Overrides[ERemoteConfigKey::MissionCampaignVariant] = "2";
    auto mode = Factory.CreateGamePlayMode(CLoadMissionTask(*chapter, tutorial, ServerData::EWeaponId::Kar98, 3, false));
    // The remote value is text read as an index, so "2" has to lead to the same id as asking the
    // mission config for index 2.
    EXPECT_EQ(mode->MissionId(), tutorial.GetMissionId(2));
    EXPECT_EQ(mode->WeaponTier(), 3);
    EXPECT_FALSE(mode->IsForceWeaponPreview());
    EXPECT_EQ(mode->AdditionalScenes(), (std::vector<ESceneId>{ESceneId::AfghanistanBaseScene01, ESceneId::AfghanistanBase01Mission01}));
}

TEST_F(CModesTest, AMissionKeepsTheCycleItStartedIn)
{
    Resources.Missions.Insert(
        EMissionId::AfghanistanBase01Mission1,
        {EMissionId::AfghanistanBase01Mission1, ESceneId::AfghanistanBaseScene01, ESceneId::AfghanistanBase01Mission01});
    const auto& config = *PlayModes.GetGameMode<ServerData::CCampaignConfigBase>(ServerData::EPlayModeId::Campaign);
    // Sends the same request on each call, so a difference between two modes can only come from
    // the player's state.
    const auto fromTheMenus = [&]
    {
        return Factory.CreateGamePlayMode(CLoadMissionTask(*config.GetChapter(ServerData::EChapterId::Chapter1),
                                                           config.GetTutorialMission(0), ServerData::EWeaponId::Kar98, 1, false));
    };
    const auto before = fromTheMenus();
    auto& campaign = User.PlayModes().GetCampaign();
    // Completing the last mission of chapter 30 takes the campaign from cycle 0 to cycle 1,
    // without the earlier missions being played here.
    const auto last = campaign.GetChapter(ServerData::EChapterId::Chapter30)->GetCampaignMissions().back();
    campaign.CompleteMission(ServerData::EChapterId::Chapter30, last->Type(), last->Index());
    // The mode made before the completion still says 0, so it keeps the cycle as a value of its
    // own and does not ask the campaign again; a mode made now says 1.
    EXPECT_EQ(before->NewGamePlusCycle(), 0);
    EXPECT_EQ(fromTheMenus()->NewGamePlusCycle(), 1);
}

TEST_F(CModesTest, AMissionKeepsTheHeadshotEventsStateAtItsStartAndCountsForItOnlyWhenTheEventRanOnline)
{
    Resources.Missions.Insert(
        EMissionId::AfghanistanBase01Mission1,
        {EMissionId::AfghanistanBase01Mission1, ESceneId::AfghanistanBaseScene01, ESceneId::AfghanistanBase01Mission01});
    const auto& campaign = *PlayModes.GetGameMode<ServerData::CCampaignConfigBase>(ServerData::EPlayModeId::Campaign);
    const auto& tutorial = campaign.GetTutorialMission(0);
    const auto* chapter = campaign.GetChapter(ServerData::EChapterId::Chapter1);
    // Makes a new mode on each call, so each check sees the event and the connection as they are
    // at that point.
    const auto fromTheMenus = [&]
    { return Factory.CreateGamePlayMode(CLoadMissionTask(*chapter, tutorial, ServerData::EWeaponId::Kar98, 1, false)); };
    const auto byId = [&]
    {
        return Factory.CreateGamePlayMode(
            CLoadMissionByIdTask(CMissionId(EMissionId::AfghanistanBase01Mission1, EMissionVariant::Default)));
    };
    // The second value of the state says whether the mission counts for the event. Of the
    // combinations tried here, one gives true: the event initialized and Active, the connection
    // online and the launch made from the menus. Each later check changes one of these conditions.
    auto& event = User.FakeEvents().HeadshotMania();
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
    // Makes sure the player is online first, so that the false in the next check comes from the
    // event and not from the connection.
    ASSERT_TRUE(ConnectionStatus.IsOnline());
    EXPECT_EQ(fromTheMenus()->HeadshotManiaEventState(), SHeadshotManiaEventState(EHeadshotManiaEventState::NotInitialized, false));

    event.SetEventState(EHeadshotManiaEventState::Active);
    event.SetEventInitialized();
    EXPECT_EQ(fromTheMenus()->HeadshotManiaEventState(), SHeadshotManiaEventState(EHeadshotManiaEventState::Active, true));
    // A launch by id keeps the state and never counts for the event.
    EXPECT_EQ(byId()->HeadshotManiaEventState(), SHeadshotManiaEventState(EHeadshotManiaEventState::Active, false));

    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    // Going offline leaves the event's state at Active and takes away only the counting.
    EXPECT_EQ(fromTheMenus()->HeadshotManiaEventState(), SHeadshotManiaEventState(EHeadshotManiaEventState::Active, false));

    // Back online before the state changes, so that InQueue is the only reason left for the
    // mission not to count.
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
    event.SetEventState(EHeadshotManiaEventState::InQueue);
    EXPECT_EQ(fromTheMenus()->HeadshotManiaEventState(), SHeadshotManiaEventState(EHeadshotManiaEventState::InQueue, false));
}

} // namespace ModesTests
