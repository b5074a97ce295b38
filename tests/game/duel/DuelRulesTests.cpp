/*
 * Plays duels through the event bus and checks their scoring, replay, records, dialogs and
 * rewards. The fixture puts a game mode with a recorded opponent in place, sets the handler up and
 * starts it by request; kills, deaths and clock ticks then arrive as signals, and the handler is
 * read directly or through what it sends back. The order of set-up, start and play matters, since
 * nothing counts before the start. The last two tests take the mapper alone and carry recordings
 * to their wire form and back.
 */
#include "engine/events/RootEventBus.h"
#include "engine/mapper/Mapper.h"
#include "data/campaign/CampaignRewardsResultConfig.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/net/hits/DuelHits.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/economy/ExponentialInflationVariant.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/duel/DuelModeHandler.h"
#include "game/duel/GameplayModeMapper.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/inflation/EconomyVariant.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/info/UserNickNameGenerator.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/results/MissionRewardsSource.h"
#include "game/sync/account/UserAuth.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/hits/HitBuilder.h"
#include "support/FakeCts.h"
#include "support/game/CampaignWins.h"
#include "support/game/DuelServices.h"
#include "support/game/FakeGameModes.h"
#include "support/game/GunFakes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/RecordingHitDispatcher.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

using namespace Morvik;
using ServerData::EBodyPart;
using ServerData::ECharacterId;
using ServerData::EDuelActionType;

namespace
{

/// A duel against a recorded opponent, with one character worth 15 duel points.
class CDuelRulesTest : public testing::Test
{
protected:
    CDuelRulesTest()
    {
        World.Start();
        // The closing 15 feeds the scores below: 15 for a body kill, 30 for the head, less 10 for
        // each death.
        Characters.AddCharacter(ECharacterId::InsurgentBasic, {ServerData::ECharacterModelId::InsurgentBasic}, 1, 1, 0, 0, 0, 0, 0, 1, 0,
                                15);
        // Keeps each announced score in order, with a flag telling the player's from the
        // opponent's.
        World.Bus.AddTaskHandler<CDuelPointsChangedRequest>([this](const CDuelPointsChangedRequest& request)
                                                            { Shown.emplace_back(request.DuelPoints, request.IsPlayerPoints); });
        World.Bus.Subscribe<CDuelTimeTickSignal>([this](const CDuelTimeTickSignal& signal) { Remaining = signal.RemainingTime; });
    }

    // The match has to be in the current mode before Setup, and the start request comes last.
    // Calling it again begins a new duel with the scores back at zero.
    void Play(std::vector<CDuelAction> opponent)
    {
        CGamePlayMode::SData data;
        data.DuelMatch = std::make_shared<CDuelMatch>(CDuelParticipant(std::move(opponent)));
        Modes.Current = std::make_shared<CGamePlayMode>(std::move(data));
        Duel.Setup();
        World.Bus.ProcessTask(CStartDuelRequest());
    }
    // Each tick is a signal worth 1/60 s, about 16.7 ms, and no real time passes: six ticks put
    // the duel's clock at 100 ms.
    void Tick(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
        {
            World.Bus.Send(CGameTimeTickSignal(1.0f / 60.0f, 0));
        }
    }
    void Kill(EBodyPart part)
    {
        CTargetHitSignal hit;
        hit.CharacterId = ECharacterId::InsurgentBasic;
        hit.HitPart = part;
        // The Dead state is what makes this hit a kill; the same signal with another state scores
        // nothing.
        hit.CurrentState = EAgentState::Dead;
        World.Bus.Send(hit);
    }

    // Members are built in this order, and the later ones hold on to the earlier: the builder and
    // the handler draw on World, and the handler also takes Modes, Builder and Mapper.
    MorvikTest::CPlayerWorld World;
    ServerData::CCharactersConfigBase Characters;
    MorvikTest::CFakeGameModes Modes{nullptr};
    MorvikTest::CRecordingHitDispatcher Dispatcher;
    TestSupport::CFakeCts Cts;
    CHitBuilder Builder{World.Get<CUserAuth>(), Dispatcher, Cts, World.Get<IServerTime>()};
    OrvaneEngine::CMapper Mapper;
    // Not used by name. Constructing it registers the duel conversions on Mapper, which the
    // recording needs at the end of a duel.
    CGameplayModeMapper DuelMapping{Mapper};
    CDuelModeHandler Duel{World.Bus, Characters, Modes, World.Get<CUser>(), Builder, Mapper};
    MorvikTest::CDuelServices DuelServices{World, Duel};
    std::vector<std::pair<int, bool>> Shown;
    // Negative until the first clock signal arrives, so a test can tell that none was sent.
    float Remaining = -1;
};

TEST_F(CDuelRulesTest, KillsScoreTheirPointsTwiceForTheHeadAndADeathCostsTenButNeverBelowNothing)
{
    Play({});
    Kill(EBodyPart::Head);
    EXPECT_EQ(Duel.CountPlayerPoints(), 30);
    Kill(EBodyPart::UpperBody);
    EXPECT_EQ(Duel.CountPlayerPoints(), 45);
    // Health at 0 is a death: 45 - 10 = 35.
    World.Bus.Send(CPlayerHealthChangedSignal(0, true));
    EXPECT_EQ(Duel.CountPlayerPoints(), 35);
    // A hit that does not kill counts nothing.
    CTargetHitSignal wound;
    wound.CharacterId = ECharacterId::InsurgentBasic;
    wound.CurrentState = EAgentState::AlertWaiting;
    World.Bus.Send(wound);
    // Three changes, three announcements: the wound adds none, and the opponent with no actions
    // never scores.
    EXPECT_EQ(Shown, (std::vector<std::pair<int, bool>>{{30, true}, {45, true}, {35, true}}));
    ASSERT_EQ(Duel.PlayerRecord().Actions().size(), 3u);
    EXPECT_EQ(Duel.PlayerRecord().Actions()[2].ActionType, EDuelActionType::PlayerDied);

    Play({});
    Kill(EBodyPart::LeftFoot);
    EXPECT_EQ(Duel.CountPlayerPoints(), 15);
    World.Bus.Send(CPlayerHealthChangedSignal(0, true));
    // The first death leaves 15 - 10 = 5; the second would give -5 and is held at 0.
    World.Bus.Send(CPlayerHealthChangedSignal(0, true));
    EXPECT_EQ(Duel.CountPlayerPoints(), 0);
}

TEST_F(CDuelRulesTest, TheOpponentReplaysOneActionATickOnTheDuelsClockAndTheHigherScoreWins)
{
    // Two kills at the same moment, then a death: replayed on consecutive ticks once their time has come.
    Play({CDuelAction(90, ECharacterId::InsurgentBasic, EBodyPart::Head),
          CDuelAction(90, ECharacterId::InsurgentBasic, EBodyPart::UpperBody), CDuelAction(140, EDuelActionType::PlayerDied)});
    // Five ticks are 83 ms, short of 90. The sixth reaches 100 ms and replays the head kill; the
    // second kill, due at the same time, waits for the seventh.
    Tick(5);
    EXPECT_EQ(Duel.CountOpponentPoints(), 0);
    Tick(1);
    EXPECT_EQ(Duel.CountOpponentPoints(), 30);
    Tick(1);
    EXPECT_EQ(Duel.CountOpponentPoints(), 45);
    Tick(1);
    EXPECT_EQ(Duel.CountOpponentPoints(), 45) << "the death is not due until 140 ms";
    // The eighth tick stood at 133 ms; the ninth reaches 150 ms and replays the death, 45 - 10 =
    // 35.
    Tick(2);
    EXPECT_EQ(Duel.CountOpponentPoints(), 35);
    const auto result = World.Bus.ProcessTask<CGetOpponentResultRequest, CGetOpponentResultResponse>(CGetOpponentResultRequest());
    EXPECT_EQ(result->CountAgentsKilled, 2);
    EXPECT_EQ(result->CountHeadshotAgentsKilled, 1);
    EXPECT_EQ(Duel.GetMissionResult(), EMissionResult::Lose);
    // The player moves from 0 to 30, still behind 35; the next kill makes it 45 and a win.
    Kill(EBodyPart::Head);
    EXPECT_EQ(Duel.GetMissionResult(), EMissionResult::Lose);
    Kill(EBodyPart::RightHand);
    EXPECT_EQ(Duel.GetMissionResult(), EMissionResult::Win);
    World.Bus.Send(CPlayerHealthChangedSignal(0, true));
    EXPECT_EQ(Duel.GetMissionResult(), EMissionResult::Draw) << "35 against 35";
    // Ten ticks have run since the start, out of a duel of 60 seconds.
    EXPECT_NEAR(Remaining, 60.0f - 10.0f / 60.0f, 1e-3f);
}

TEST_F(CDuelRulesTest, NothingCountsBeforeTheStartAndTheClockStopsOnceItHasRunOut)
{
    CGamePlayMode::SData data;
    // The mode carries no match here, and the duel can still be set up and started.
    Modes.Current = std::make_shared<CGamePlayMode>(std::move(data));
    Duel.Setup();
    Kill(EBodyPart::Head);
    Tick(3);
    EXPECT_EQ(Duel.CountPlayerPoints(), 0);
    EXPECT_FALSE(Duel.IsActive());
    EXPECT_LT(Remaining, 0) << "no clock before the start";
    World.Bus.ProcessTask(CStartDuelRequest());
    // 3660 ticks are 61 seconds, one more than the duel lasts.
    Tick(60 * 61);
    // The clock stops at the first value below zero and is not set back to 0, so the comparison
    // after ten more ticks can be exact.
    EXPECT_LT(Duel.RemainingTime(), 0.0f);
    const float stopped = Duel.RemainingTime();
    Tick(10);
    EXPECT_EQ(Duel.RemainingTime(), stopped);
}

TEST_F(CDuelRulesTest, TheEndSendsThePlayersRunAloneOnceItHoldsAnAction)
{
    CGamePlayMode::SData data;
    data.MissionId = ServerData::CMissionId(static_cast<ServerData::EMissionId>(5), ServerData::EMissionVariant::Default);
    data.DuelMatch = std::make_shared<CDuelMatch>(CDuelParticipant({CDuelAction(10, ECharacterId::InsurgentBasic, EBodyPart::Head)}));
    Modes.Current = std::make_shared<CGamePlayMode>(std::move(data));
    Duel.Setup();
    World.Bus.ProcessTask(CStartDuelRequest());
    // Two ticks, 33 ms, are enough to replay the opponent's head kill at 10 ms, which gives the 30
    // points the player loses to.
    Tick(2);
    // Nothing done, nothing to replay: no record.
    World.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType::None));
    EXPECT_TRUE(Dispatcher.Sent.empty());

    // A body kill and a death: 15 - 10 = 5 points and two recorded actions. The earlier end sent
    // nothing and did not close the duel, so these still count.
    Kill(EBodyPart::UpperBody);
    World.Bus.Send(CPlayerHealthChangedSignal(0, true));
    World.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType::None));
    ASSERT_EQ(Dispatcher.Sent.size(), 1u);
    EXPECT_TRUE(Dispatcher.Sent[0]->SendAsSingleHit);
    // The hit is held by its base type; the cast shows that a duel record was sent.
    const auto* record = dynamic_cast<const ServerData::CDuelRecordRequest*>(Dispatcher.Sent[0]->Hit.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->MissionId, static_cast<ServerData::EMissionId>(5));
    EXPECT_EQ(record->FinalScore, 5);
    EXPECT_EQ(record->Result, ServerData::EMissionResult::Lose) << "5 against the opponent's 30";
    ASSERT_TRUE(record->PlayerRecord);
    // The record holds the wire form, so it is mapped back before its actions are compared.
    const auto run = Mapper.Map<ServerData::CDuelParticipantDto, CDuelParticipant>(*record->PlayerRecord);
    ASSERT_EQ(run.Actions.size(), 2u);
    EXPECT_EQ(run.Actions[0].CharacterId, ECharacterId::InsurgentBasic);
    EXPECT_EQ(run.Actions[1].ActionType, EDuelActionType::PlayerDied);

    // Outside a duel an end sends nothing.
    World.Bus.Send(CGameModeDeactivatedSignal(Modes.Current, EGameMode::MainMenu));
    World.Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType::None));
    EXPECT_EQ(Dispatcher.Sent.size(), 1u);
}

TEST_F(CDuelRulesTest, LeavingTheDuelClearsItAndCountsThePlay)
{
    Play({CDuelAction(10, EDuelActionType::PlayerDied)});
    Kill(EBodyPart::Head);
    // The counter is held by reference and read before and after, so the test does not depend on
    // the value a new player starts with.
    auto& plays = World.Get<CUser>().GlobalVariables().GetOrCreate(ServerData::EGlobalVariable::DuelPlayCount);
    const auto before = plays.IntValue();
    World.Bus.Send(CGameModeDeactivatedSignal(Modes.Current, EGameMode::MainMenu));
    EXPECT_FALSE(Duel.IsActive());
    EXPECT_EQ(Duel.CountPlayerPoints(), 0);
    EXPECT_TRUE(Duel.PlayerRecord().Actions().empty());
    EXPECT_EQ(plays.IntValue(), before + 1);
    // A death in the next campaign mission leaves the record alone.
    World.Bus.Send(CPlayerHealthChangedSignal(0, true));
    EXPECT_TRUE(Duel.PlayerRecord().Actions().empty());
}

TEST_F(CDuelRulesTest, ShotsInADuelCheckTheConnectionAndLosingItOffersToLeaveForTheMainMenu)
{
    int checks = 0;
    // Answers the check without reporting a result, so the test counts how often the handler asks.
    World.Bus.AddTaskHandler<CCheckConnectionRequest>([&checks](const CCheckConnectionRequest&) { ++checks; });
    std::vector<CNoInternetConnectionDialogSignal> dialogs;
    World.Bus.Subscribe<CNoInternetConnectionDialogSignal>([&dialogs](const CNoInternetConnectionDialogSignal& dialog)
                                                           { dialogs.push_back(dialog); });
    std::vector<std::string> leaving;
    World.Bus.Subscribe<CMissionLeftSignal>([&leaving](const CMissionLeftSignal&) { leaving.emplace_back("left"); });
    World.Bus.AddTaskHandler<CLoadGameModeTask>(
        [&leaving](const CLoadGameModeTask& task)
        {
            EXPECT_TRUE(task.ShowLoadingScreen);
            // A task without mode data is noted as "other", so it cannot pass for a return to the
            // main menu.
            leaving.emplace_back(task.GameModeData && task.GameModeData->Id() == EGameMode::MainMenu ? "main menu" : "other");
        });

    // Set up but not started: nothing checks and nothing asks.
    CGamePlayMode::SData data;
    Modes.Current = std::make_shared<CGamePlayMode>(std::move(data));
    Duel.Setup();
    World.Bus.Send(CShootSignal());
    World.Bus.Send(CConnectionStatusChangedSignal(EConnectionStatus::Offline));
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(dialogs.empty());

    World.Bus.ProcessTask(CStartDuelRequest());
    World.Bus.Send(CShootSignal());
    // Both forms of the shot signal trigger a check.
    World.Bus.Send(CShootSignal(true));
    EXPECT_EQ(checks, 2);
    World.Bus.Send(CConnectionStatusChangedSignal(EConnectionStatus::Online));
    EXPECT_TRUE(dialogs.empty());
    // A dialog already on screen is left alone.
    DuelServices.Menus.ActiveIds = {static_cast<std::int32_t>(EMenuId::DialogMenu)};
    World.Bus.Send(CConnectionStatusChangedSignal(EConnectionStatus::Offline));
    EXPECT_TRUE(dialogs.empty());
    DuelServices.Menus.ActiveIds.clear();
    // The same status as before, sent again: the handler does not remember the dialog it held
    // back, and now that the menu is gone it shows one.
    World.Bus.Send(CConnectionStatusChangedSignal(EConnectionStatus::Offline));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(leaving.empty()) << "the player may still retry";
    ASSERT_TRUE(dialogs[0].OnRetryFailed);
    // The dialog carries the way out as a callback. Running it announces that the mission was left
    // first and asks for the main menu second, and the log below holds that order.
    dialogs[0].OnRetryFailed();
    EXPECT_EQ(leaving, (std::vector<std::string>{"left", "main menu"}));
}

TEST_F(CDuelRulesTest, EachDuelDrawsTheOpponentsNameAndPicture)
{
    // With one name in the list, the draw can have only one outcome.
    CUserNickNameGenerator::SetNames({"Kestrel"});
    Play({});
    EXPECT_EQ(Duel.OpponentName(), "Kestrel");
    const auto& avatars = World.Get<COpponentAvatarGenerator>();
    // Gathers the pictures the generator can give, the one for -1 and one per icon, since the
    // drawn picture is random and can only be checked for membership.
    std::vector<std::string> pictures{avatars.GetVisual(-1, false)};
    for (int i = 0; i < avatars.AvatarIconCount(); ++i)
    {
        pictures.push_back(avatars.GetVisual(i, true));
    }
    EXPECT_NE(std::ranges::find(pictures, Duel.OpponentAvatar()), pictures.end()) << Duel.OpponentAvatar();
    CUserNickNameGenerator::SetNames({"Heron"});
    // A new duel draws again instead of keeping the earlier name.
    Play({});
    EXPECT_EQ(Duel.OpponentName(), "Heron");
    // The names are static and would carry over into later tests of this program.
    CUserNickNameGenerator::SetNames({});
}

TEST_F(CDuelRulesTest, ALossOrADrawPaysSevenTenthsOfTheWinRoundedAndAnUnknownEconomyFails)
{
    // A new player stands at the first mission of the first chapter: the base reward of 113.
    const auto win = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(Duel.GetReward(true));
    const auto loss = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(Duel.GetReward(false));
    ASSERT_TRUE(win && loss);
    EXPECT_EQ(win->Id(), ServerData::EValueEntity::SoftCurrency);
    EXPECT_EQ(win->Count(), 113);
    EXPECT_EQ(loss->Id(), ServerData::EValueEntity::SoftCurrency);
    EXPECT_EQ(loss->Count(), 79) << "113 x 0.7 = 79.1";

    // The override takes effect on the next call; the handler made earlier is not rebuilt.
    World.Remote.Overrides[ERemoteConfigKey::EconomyScalingVariant] = "9";
    try
    {
        Duel.GetReward(true);
        // Reached only if nothing was thrown. The message is compared as well, so another
        // exception does not pass for this one.
        ADD_FAILURE() << "an unknown economy variant pays nothing";
    }
    catch (const std::exception& error)
    {
        EXPECT_STREQ(error.what(), "AB Variant 9 not found in ExponentialInflationVariants");
    }
}

TEST_F(CDuelRulesTest, ADuelShowsTheRewardOfTheOpenCampaignMissionAndPaysAsADefendMissionOfItsChapter)
{
    // Three wins open the first boss beside the fourth mission: the player stands at index 4.
    MorvikTest::WinCampaignMissions(World.Get<CUser>().PlayModes().GetCampaign(), 3);
    const auto& variant = RemoteEconomyVariant(World.Remote);
    // Works out the expected reward with the game's own formula, varying only the mission's index
    // in the chapter, so the comparisons do not depend on fixed amounts.
    auto grindingValue = [&](int index)
    {
        return ServerData::CCampaignRewardsResultConfig::GetGrindingMissionRewardValueByIndex(
                   index, variant.BaseMissionRewardValue(), variant.GetChapterTierMultiplier(1),
                   World.Get<CSoftCurrencyInflationHandler>().GetChapterMultiplayer(CSoftCurrencyInflationHandler::CurrentChapter))
            ->Count();
    };
    // Keeps the check on the paid reward meaningful: if indexes 0 and 3 paid the same, it could
    // not show that the duel's own place is ignored.
    ASSERT_NE(grindingValue(3), grindingValue(0));
    const auto shown = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(Duel.GetReward(true));
    ASSERT_TRUE(shown);
    // The handler shows the reward of the mission the player stands at, index 4.
    EXPECT_EQ(shown->Count(), grindingValue(4));

    // The duel's own place in the chapter (0 here) plays no part in what it pays.
    Modes.Current = std::make_shared<CGamePlayMode>(GameTestSupport::MissionModeData(ServerData::EMissionType::Duel));
    CMissionRewardsSource rewards(Modes, World.Remote, World.Get<CUser>(), World.Get<CSoftCurrencyInflationHandler>(),
                                  World.Get<IUnlockConditionManager>(), World.Get<CNewGamePlusProvider>());
    const auto paid = rewards.GetBaseMissionRewards();
    ASSERT_TRUE(paid.NormalReward.BaseReward);
    // The rewards source pays by index 3, the fourth mission, so the amount shown and the amount
    // paid come from different places in the chapter.
    EXPECT_EQ(paid.NormalReward.BaseReward->Count(), grindingValue(3));
    ASSERT_TRUE(paid.StarsReward);
    EXPECT_EQ(paid.StarsReward->Count(), 5);
}

} // namespace

namespace
{

TEST(CGameplayModeMapperTest, ActionsKeepTheirKillDetailsOnlyForKillsBothWays)
{
    OrvaneEngine::CMapper mapper;
    // Constructing it registers the conversions on the mapper, which the Map calls below rely on.
    CGameplayModeMapper registered(mapper);
    const auto kill = mapper.Map<ServerData::CDuelActionDto, CDuelAction>(
        ServerData::CDuelActionDto(12'500, static_cast<ServerData::ECharacterId>(7), static_cast<ServerData::EBodyPart>(2)));
    EXPECT_EQ(kill.TimestampInMs, 12'500);
    // The source was built without naming an action type; giving a character and a body part makes
    // it a kill.
    EXPECT_EQ(kill.ActionType, ServerData::EDuelActionType::AgentDied);
    EXPECT_EQ(kill.CharacterId, static_cast<ServerData::ECharacterId>(7));
    EXPECT_EQ(kill.AgentBodyPart, static_cast<ServerData::EBodyPart>(2));
    const auto back = mapper.Map<CDuelAction, ServerData::CDuelActionDto>(kill);
    // Comparing the written text covers each field that goes on the wire in one step.
    EXPECT_EQ(ServerData::WriteWireText(back),
              ServerData::WriteWireText(
                  ServerData::CDuelActionDto(12'500, static_cast<ServerData::ECharacterId>(7), static_cast<ServerData::EBodyPart>(2))));

    // A death that somehow names a character carries neither it nor a body part.
    CDuelAction death(3'000, ServerData::EDuelActionType::PlayerDied);
    // Set by hand, because the constructor used for a death takes neither field.
    death.CharacterId = static_cast<ServerData::ECharacterId>(7);
    death.AgentBodyPart = static_cast<ServerData::EBodyPart>(2);
    const auto deathDto = mapper.Map<CDuelAction, ServerData::CDuelActionDto>(death);
    EXPECT_EQ(deathDto.ActionType(), ServerData::EDuelActionType::PlayerDied);
    // Both come out as the enums' zero value, so the details are dropped on the way to the wire.
    EXPECT_EQ(deathDto.CharacterId(), ServerData::ECharacterId{});
    EXPECT_EQ(deathDto.AgentBodyPart(), ServerData::EBodyPart{});
}

TEST(CGameplayModeMapperTest, ARecordingTravelsInOrderAndAMissingPartIsEmpty)
{
    OrvaneEngine::CMapper mapper;
    CGameplayModeMapper registered(mapper);
    const CDuelParticipant run({CDuelAction(1'000, static_cast<ServerData::ECharacterId>(3), static_cast<ServerData::EBodyPart>(1)),
                                CDuelAction(2'000, ServerData::EDuelActionType::PlayerDied)});
    const auto wire = mapper.Map<CDuelParticipant, ServerData::CDuelParticipantDto>(run);
    ASSERT_TRUE(wire.Actions());
    ASSERT_EQ(wire.Actions()->size(), 2u);
    EXPECT_EQ((*wire.Actions())[1].TimestampInMs(), 2'000);

    // The match wraps the participant that was just mapped, so the recording makes the full round
    // trip, nested once more.
    const auto match = mapper.Map<ServerData::CDuelMatchDto, CDuelMatch>(ServerData::CDuelMatchDto(wire));
    ASSERT_EQ(match.Participant.Actions.size(), 2u);
    EXPECT_EQ(match.Participant.Actions[0].CharacterId, static_cast<ServerData::ECharacterId>(3));
    EXPECT_EQ(match.Participant.Actions[1].ActionType, ServerData::EDuelActionType::PlayerDied);

    const auto empty = mapper.Map<CDuelParticipant, ServerData::CDuelParticipantDto>(CDuelParticipant());
    // The pointer is checked first, since the list is optional on the wire and reading through a
    // null one would fail.
    EXPECT_TRUE(empty.Actions() && empty.Actions()->empty()) << "no actions are an empty array, not a null one";
    // A match that names no participant maps to one without actions instead of failing.
    const auto alone = mapper.Map<ServerData::CDuelMatchDto, CDuelMatch>(ServerData::CDuelMatchDto());
    EXPECT_TRUE(alone.Participant.Actions.empty());
}

} // namespace
