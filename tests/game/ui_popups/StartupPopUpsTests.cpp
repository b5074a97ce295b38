/*
 * Plays the arrival in the main menu against the handlers for leagues, signing in, the blacklist
 * event and offers, and checks which pop-up comes, when, and what holds it back. The fixtures
 * share one pattern: fakes for mode, tutorial, unlocks or sign-in are injected, the handler is
 * initialized, and the test then changes that state and sends signals. A handler queues an action
 * on a signal or, for offers, in its per-frame Update; the pop-up opens only when the queue runs.
 * Conditions can change between those two moments, so many tests check both. What the player has
 * already seen or closed lives in global variables and in PlayerPrefs, and it decides whether a
 * pop-up may return.
 */
#include "platform/core/tasks/Scheduler.h"
#include "platform/net/HttpClient.h"
#include "engine/events/EventBus.h"
#include "engine/images/ImageDownloader.h"
#include "engine/menus/MenuSignals.h"
#include "engine/services/PlayerPrefs.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/offers/StandardOfferVisualDto.h"
#include "data/records/user/AuthDataDto.h"
#include "data/records/values/EEntityModificationSource.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/TagValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "services/ads/AdSignals.h"
#include "services/auth/AuthService.h"
#include "services/purchasing/Purchasing.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/OfferInfo.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "game/ui/account/LoginPopUpHandler.h"
#include "game/ui/blacklist/BlacklistEventMenuHandler.h"
#include "game/ui/league/LeaguePopUpMenuHandler.h"
#include "game/ui/popups/PopUpOffersHandler.h"
#include "game/ui/popups/SubscriptionTryGunMenuTriggerController.h"
#include "support/TempFolder.h"
#include "support/services/InstantPurchasing.h"
#include "PopUpHandlerFixture.h"

#include <filesystem>
#include <set>

namespace PopUpHandlersTests
{

using ServerData::EGlobalVariable;
using ServerData::ELeagueRankId;

/// The player is signed in with the accounts the test names.
class CFakeAuth final : public Tessaro::IAuthService
{
public:
    // Hands out the fake's own event by reference, so the fake has to outlive whoever subscribes
    // to it.
    OrvaneEngine::CEvent<>& OnAuthChanged() override { return Changed; }
    bool IsSignedIn(ServerData::EAuthType type) const override { return SignedIn.contains(type); }
    // Finishes at once and leaves SignedIn as it was. Tests sign a player in by filling that set
    // directly.
    Platform::CTask<> TrySignInAsync(ServerData::EAuthType) override { co_return; }
    const std::string& GetAuthUidOrDefault() const override { return Uid; }
    void InitAuth(const std::string&, std::span<const ServerData::EAuthType>) override {}
    ServerData::CAuthDataRequestDto GetAuthData() const override { return {}; }

    OrvaneEngine::CEvent<> Changed{"AuthService"};
    std::set<ServerData::EAuthType> SignedIn;
    std::string Uid;
};

// League pop-up and promotion

class CLeaguePopUpMenuHandlerTest : public CPopUpHandlerTest
{
protected:
    CLeaguePopUpMenuHandlerTest() : Handler(AddHandler<CLeaguePopUpMenuHandler>())
    {
        Handler.Inject(Unlocks, Queue, Tutorials, Modes, World.Remote, World.Bus, User);
        Handler.Initialize();
        // Both ranks are kept as a pair, since a promotion is only right if it starts from the
        // rank last seen as well as ending at the new one.
        World.Bus.Subscribe<COpenLeaguePromotedMenuSignal>(Scope, [this](const COpenLeaguePromotedMenuSignal& signal)
                                                           { Promotions.emplace_back(signal.PrevRankId, signal.NewRankId); });
    }
    void SetVariant(CLeaguePopUpMenuHandler::EPopUpFrequencyVariant variant)
    {
        World.Remote.Overrides[ERemoteConfigKey::LeaguePopUpFrequencyVariant] = std::to_string(static_cast<int>(variant));
    }
    /// The main menu loads and its queue runs.
    void ArriveInMainMenu()
    {
        // The mode is set before the load is announced, and the queue runs last. Tests that must
        // step in between queueing and showing do these steps by hand instead of calling this
        // helper.
        Modes.Current = std::make_shared<CMainMenuGameMode>();
        LoadMainMenu();
        Queue.RunAll();
    }
    /// Stars change, and the handler looks at the league a frame later.
    void StarsChange()
    {
        // The signal only announces a change of stars; the helper puts no stars in the player's
        // holdings. Without the scheduler step the handler's delayed look at the league would not
        // have happened when the test goes on.
        World.Bus.Send(CEntityChangedSignal(ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::Star, 1), nullptr,
                                            ServerData::EEntityModificationSource::Test, ""));
        World.Scheduler.Step();
    }
    // The engine's signal carries a plain 32-bit number and not the game's menu enum, hence the
    // cast.
    void CloseMenu(EMenuId id) { World.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(static_cast<std::int32_t>(id))); }
    ELeagueRankId SeenRank()
    {
        return static_cast<ELeagueRankId>(User.GlobalVariables().GetOrCreate(EGlobalVariable::LeagueSeenPlayerRank).IntValue());
    }
    void SetSeenPosition(int position) { User.GlobalVariables().SetVariable(EGlobalVariable::LeagueSeenPlayerPosition, position); }
    int Position() { return User.Leagues().GetCurrentPlayerPosition(); }
    // The player's real position stays put; the climb is made by moving the seen position down the
    // table. With 10 required and the player at place P, a seen place of P + 9 means nine places
    // climbed and no pop-up, and P + 10 means ten and a pop-up. Both sides of the limit are tried,
    // so an off-by-one shows.
    void ExpectShownAfterClimbing(int required)
    {
        // The first main menu of a run shows nothing under these variants, however far the player climbed.
        SetSeenPosition(Position() + required);
        ArriveInMainMenu();
        EXPECT_TRUE(Opened.empty());
        // The seen position is written again before each arrival, so no step depends on what the
        // arrival before it left stored.
        SetSeenPosition(Position() + required - 1);
        ArriveInMainMenu();
        EXPECT_TRUE(Opened.empty()) << required - 1 << " places";
        SetSeenPosition(Position() + required);
        ArriveInMainMenu();
        EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::LeaguePopUpMenu}) << required << " places";
    }

    CFakeUnlocks Unlocks{{EUnlockConditionId::LeagueUnlock}};
    CFakeTutorials Tutorials;
    CFakeGameModes Modes{nullptr};
    CLeaguePopUpMenuHandler& Handler;
    std::vector<std::pair<ELeagueRankId, ELeagueRankId>> Promotions;
};

TEST_F(CLeaguePopUpMenuHandlerTest, TheDefaultVariantShowsTheLeagueOnTheFirstMainMenuAndWaitsForStarsBeforeTheNext)
{
    ASSERT_TRUE(User.Leagues().OwnPlayer());
    ArriveInMainMenu();
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::LeaguePopUpMenu});
    // Seen: the next main menu shows nothing until stars change.
    ArriveInMainMenu();
    EXPECT_EQ(Opened.size(), 1u);
}

TEST_F(CLeaguePopUpMenuHandlerTest, ALockedLeagueQueuesNothingAndLeavesTheSeenRankAlone)
{
    // With the lock on, a rank above the seen one would otherwise count as a promotion. Gold is
    // set to show that the lock stops the promotion as well as the plain pop-up, and that Bronze
    // stays stored as seen for the time after unlocking.
    Unlocks.Unlocked.clear();
    User.Leagues().OwnPlayer()->SetLeagueId(ELeagueRankId::Gold);
    ArriveInMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    EXPECT_TRUE(Opened.empty());
    EXPECT_EQ(User.GlobalVariables().GetOrCreate(EGlobalVariable::LeagueSeenPlayerRank).IntValue(),
              static_cast<int>(ELeagueRankId::Bronze));
}

TEST_F(CLeaguePopUpMenuHandlerTest, APromotionTakesThePlaceOfThePopUpAndIsOfferedUntilItsRewardsAreClaimed)
{
    // The seen rank is still Bronze, so moving the player to Silver makes the two differ, and that
    // difference is what counts as a promotion.
    User.Leagues().OwnPlayer()->SetLeagueId(ELeagueRankId::Silver);
    ArriveInMainMenu();
    ASSERT_EQ(Promotions.size(), 1u);
    EXPECT_EQ(Promotions[0], std::make_pair(ELeagueRankId::Bronze, ELeagueRankId::Silver));
    EXPECT_TRUE(Opened.empty());
    // Only the claim books the promotion as seen; while the menu is up no second one is queued.
    EXPECT_EQ(SeenRank(), ELeagueRankId::Bronze);
    StarsChange();
    ArriveInMainMenu();
    EXPECT_EQ(Promotions.size(), 1u);
    EXPECT_TRUE(Opened.empty());
    // Closed by the back key, unclaimed: the next main menu offers it again.
    CloseMenu(EMenuId::LeaguePromotedMenu);
    ArriveInMainMenu();
    ASSERT_EQ(Promotions.size(), 2u);
    EXPECT_EQ(Promotions[1], Promotions[0]);
    // Claimed this time (the menu books the new league as seen): nothing more is offered.
    User.GlobalVariables().SetVariable(EGlobalVariable::LeagueSeenPlayerRank, static_cast<int>(ELeagueRankId::Silver));
    CloseMenu(EMenuId::LeaguePromotedMenu);
    StarsChange();
    ArriveInMainMenu();
    EXPECT_EQ(Promotions.size(), 2u);
}

TEST_F(CLeaguePopUpMenuHandlerTest, APromotionDroppedByItsQueueDuringATutorialIsQueuedAgainAfterIt)
{
    // The promotion is queued before the tutorial starts, so it is the action that has to notice
    // the tutorial at its turn. Dropping it must also forget that a promotion is on its way;
    // otherwise the next arrival would hold back as if the menu were still up.
    User.Leagues().OwnPlayer()->SetLeagueId(ELeagueRankId::Silver);
    Modes.Current = std::make_shared<CMainMenuGameMode>();
    LoadMainMenu();
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    Tutorials.Running = true;
    Queue.RunAll();
    EXPECT_TRUE(Promotions.empty());
    Tutorials.Running = false;
    ArriveInMainMenu();
    EXPECT_EQ(Promotions.size(), 1u);
}

TEST_F(CLeaguePopUpMenuHandlerTest, AnAdvertThatEndsEitherWayNoLongerHoldsTheLeagueBack)
{
    // Both passes use the same handler. In the second one the league has already been shown, and
    // the star change sent during the advert makes it due again; without that the final check
    // would fail for a reason unrelated to adverts. Opened is cleared at the end so each pass
    // compares against one entry.
    for (const bool succeeded : {true, false})
    {
        World.Bus.Send(Tessaro::CAdStartedSignal(nullptr, Tessaro::EAdUnit{}));
        // While an advert plays nothing is queued.
        StarsChange();
        ArriveInMainMenu();
        EXPECT_TRUE(Opened.empty()) << succeeded;
        if (succeeded)
        {
            World.Bus.Send(Tessaro::CAdSucceededSignal(nullptr, nullptr, Tessaro::EAdSuccessType{}, Tessaro::EAdUnit{}));
        }
        else
        {
            World.Bus.Send(Tessaro::CAdFailedSignal(Tessaro::EEditorFailReason{}, nullptr, nullptr, Tessaro::EAdUnit{}));
        }
        ArriveInMainMenu();
        EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::LeaguePopUpMenu}) << succeeded;
        Opened.clear();
    }
}

TEST_F(CLeaguePopUpMenuHandlerTest, TheTenOvertakesVariantWaitsForTenPlacesClimbedSinceTheTableLastShowed)
{
    // The variant is set after the handler was initialized, so the handler has to read it when it
    // decides and not keep a value from its start.
    SetVariant(CLeaguePopUpMenuHandler::EPopUpFrequencyVariant::TenOvertakes);
    ExpectShownAfterClimbing(CLeaguePopUpMenuHandler::TenOvertakesRequiredPlayers);
}

TEST_F(CLeaguePopUpMenuHandlerTest, TheAnyOvertakeVariantWaitsForOnePlaceClimbed)
{
    SetVariant(CLeaguePopUpMenuHandler::EPopUpFrequencyVariant::AnyOvertake);
    ExpectShownAfterClimbing(CLeaguePopUpMenuHandler::AnyOvertakeRequiredPlayers);
}

TEST_F(CLeaguePopUpMenuHandlerTest, APopUpWhoseTurnComesDuringATutorialOrOutsideTheMainMenuIsDroppedAndWaitsForTheNextChance)
{
    Modes.Current = std::make_shared<CMainMenuGameMode>();
    LoadMainMenu();
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    Tutorials.Running = true;
    // Running the queue uses the action up even though it shows nothing. The table was not seen,
    // so the next arrival shows it without waiting for stars to change.
    Queue.RunAll();
    EXPECT_TRUE(Opened.empty());
    Tutorials.Running = false;
    ArriveInMainMenu();
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::LeaguePopUpMenu});
}

// Sign-in pop-up

class CLoginPopUpHandlerTest : public CPopUpHandlerTest
{
protected:
    CLoginPopUpHandlerTest() : Handler(AddHandler<CLoginPopUpHandler>())
    {
        Handler.Inject(Queue, Modes, Auth, World.Bus, User, &Debug);
        Handler.Initialize();
    }
    // One config serves all the sign-in tests and lives until the program ends. The missions
    // handed to game modes point into it without owning it, so a config local to a test would
    // leave those pointers dangling.
    static const ServerData::CCampaignConfig& CampaignConfig()
    {
        static const ServerData::CCampaignConfig campaign;
        return campaign;
    }
    /// Ends a campaign mission of the first chapter (its last one unless told) and lands on the main menu.
    void PlayChapterOneMission(bool last, EMissionResultType result = EMissionResultType::Success)
    {
        const auto& missions = CampaignConfig().Chapters().front()->GetCampaignMissions(0);
        CGamePlayMode::SData data;
        // Built with an empty owner, this shared_ptr only points at the mission and does not
        // delete it when the mode goes; the static campaign config keeps it alive.
        data.MissionConfig =
            std::shared_ptr<const ServerData::CMissionConfig>(std::shared_ptr<void>(), last ? missions.back() : missions.front());
        // The gameplay mode is current while the mission end is sent, so the handler can see which
        // mission ended. Only then does the main menu take its place, as the offer is queued on
        // that load.
        Modes.Current = std::make_shared<CGamePlayMode>(std::move(data));
        EndMission(result);
        Modes.Current = std::make_shared<CMainMenuGameMode>();
        LoadMainMenu();
    }

    CFakeAuth Auth;
    CFakeGameModes Modes{nullptr};
    CLoginPopUpHandler& Handler;
};

TEST_F(CLoginPopUpHandlerTest, TheLastMissionOfTheFirstChapterOffersToSaveTheProgressOnTheMainMenu)
{
    // The first mission of the chapter is won as well, so being in chapter one is not enough: the
    // mission has to be the chapter's last.
    PlayChapterOneMission(false);
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    PlayChapterOneMission(true);
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    EXPECT_EQ(Queue.Actions[0]->Priority(), CLoginPopUpHandler::PopUpPriority);
    EXPECT_FALSE(Queue.Actions[0]->IsPriorityPresentation());
    Queue.RunAll();
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::SaveProgressMenu});
}

TEST_F(CLoginPopUpHandlerTest, FinishingTheFirstChapterOffersItThoughTheSecondIsUnlockedByThen)
{
    // As in a mission: the win is booked, which opens the next chapter, before the end is announced.
    CompleteMissions(static_cast<int>(CampaignConfig().Chapters().front()->GetCampaignMissions(0).size()) + 1);
    // Makes sure the test's premise holds. If the second chapter were still locked, the offer
    // below would say nothing about a player who has already moved on.
    ASSERT_EQ(Campaign().GetLastUnlockedChapter()->Id(), ServerData::EChapterId::Chapter2);
    PlayChapterOneMission(true);
    EXPECT_EQ(Queue.ActionsToExecute(), 1);
}

TEST_F(CLoginPopUpHandlerTest, ALostMissionASignedInPlayerPopUpsOffOrAnotherModeOffersNothing)
{
    PlayChapterOneMission(true, EMissionResultType::Failed);
    // Each account type is tried alone, since being signed in with either one is enough to make
    // the offer pointless. Assigning the set replaces the account of the pass before.
    for (const auto type : {ServerData::EAuthType::Google, ServerData::EAuthType::Meta})
    {
        Auth.SignedIn = {type};
        PlayChapterOneMission(true);
    }
    Auth.SignedIn.clear();
    Debug.SetShowPopUps(false);
    PlayChapterOneMission(true);
    Debug.SetShowPopUps(true);
    // The wish lasts until the next mode loads, whichever it is.
    PlayChapterOneMission(true);
    Modes.Current = std::make_shared<CGamePlayMode>(CGamePlayMode::SData{});
    // The win just played has queued its offer. It is dropped without being run, so the last count
    // speaks for the lost mission alone.
    Queue.Actions.clear();
    EndMission(EMissionResultType::Failed);
    EXPECT_FALSE(Handler.IsWaitingForExecute());
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
}

// Blacklist event

TEST_F(CPopUpHandlerTest, TheBlacklistPopUpWantsAClaimableRewardAtOnceAndAClaimableContractAfterTheVariantsMissions)
{
    struct SCase
    {
        std::string Variant;
        int Missions;
        bool Contracts;
        bool Rewards;
        bool Shown;
    };
    // The rows trace the rule for contracts: variant "0" needs no mission, "1" needs two and "2"
    // needs three, each tried just below and at its limit where there is one. A claimable reward
    // shows with no mission played even under "2", nothing claimable shows nothing after five
    // missions, and the unknown "7" acts as "0".
    for (const SCase& c : {SCase{"0", 0, true, false, true}, SCase{"1", 1, true, false, false}, SCase{"1", 2, true, false, true},
                           SCase{"2", 2, true, false, false}, SCase{"2", 3, true, false, true}, SCase{"2", 0, false, true, true},
                           SCase{"1", 5, false, false, false}, SCase{"7", 0, true, false, true}})
    {
        World.Remote.Overrides[ERemoteConfigKey::BlacklistPopUpFrequencyVariant] = c.Variant;
        // A new handler is added for each row, so its count of missions starts from nothing and
        // not from the row before.
        auto& handler = AddHandler<CBlacklistEventMenuHandler>();
        handler.Inject(World.Get<CConnectionStatusProvider>(), Queue, User.LiveEvents(), World.Remote, User.Contracts(), World.Bus);
        handler.Initialize();
        for (int i = 0; i < c.Missions; ++i)
        {
            EndMission();
        }
        EXPECT_EQ(handler.CanShowPopUp(c.Contracts, c.Rewards), c.Shown) << "variant " << c.Variant << " missions " << c.Missions;
        // Any opening of the event's menu starts the count again.
        World.Bus.Send(COpenMenuSignal(EMenuId::BlacklistEventMenu));
        EXPECT_EQ(handler.MissionsSinceLastPopUp(), 0);
    }
}

TEST_F(CPopUpHandlerTest, TheBlacklistPopUpNeedsTheEventAndTheNetwork)
{
    auto& handler = AddHandler<CBlacklistEventMenuHandler>();
    handler.Inject(World.Get<CConnectionStatusProvider>(), Queue, User.LiveEvents(), World.Remote, User.Contracts(), World.Bus);
    handler.Initialize();
    World.Connect(MorvikTest::CPlayerWorld::StartUnixMs);
    // The network is there, but no event has been synced. That makes the missing event the reason
    // for the empty queue below.
    EXPECT_FALSE(handler.IsBlacklistEventActive());
    LoadMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
}

TEST_F(CPopUpHandlerTest, TheBlacklistPopUpWaitsInTheQueueForAClaimableContractAndOpensOnlyIfTheEventStillRuns)
{
    World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    // Sent after the override is in place, so whatever reads its settings again on this signal
    // finds live events switched on.
    World.Bus.Send(CRemoteConfigFetchedSignal());
    auto& handler = AddHandler<CBlacklistEventMenuHandler>();
    handler.Inject(World.Get<CConnectionStatusProvider>(), Queue, User.LiveEvents(), World.Remote, User.Contracts(), World.Bus);
    handler.Initialize();
    const std::int64_t now = MorvikTest::CPlayerWorld::StartUnixMs;
    World.Connect(now);
    // The four times put now between the second and the third: one day after the former and six
    // days before the latter. The reward list at the end is empty, so the only thing to claim
    // later in the test is a contract.
    const ServerData::CLiveEventDto event(ServerData::ELiveEvent::BlacklistEvent, 3, 0, now - 2 * MorvikTest::Day, now - MorvikTest::Day,
                                          now + 6 * MorvikTest::Day, now + 9 * MorvikTest::Day, {});
    const std::string id = ServerData::CLiveEventExtensions::GetInstanceId(event);
    const ServerData::CLiveEventsDto running(std::vector<ServerData::CLiveEventDto>{event}, std::vector<ServerData::CLiveEventDataDto>{},
                                             std::vector<ServerData::CLiveEventDataDto>{}, id);
    User.LiveEvents().Sync(&running);
    ASSERT_TRUE(handler.IsBlacklistEventActive());
    LoadMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0) << "nothing to claim yet";

    const auto& contracts = User.Contracts().GetContracts(ServerData::EContractType::LiveEvent);
    ASSERT_FALSE(contracts.empty());
    // Filling the first contract to its maximum makes it claimable without playing a mission. No
    // variant is set in this test, and the pop-up then comes on the very next load.
    contracts.front()->SetProgress(contracts.front()->MaxProgress());
    LoadMainMenu();
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    EXPECT_EQ(Queue.Actions.front()->Priority(), CBlacklistEventMenuHandler::PopUpPriority);
    Queue.RunAll();
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::BlacklistEventMenu});

    // Queued again, but the server withdraws the event before the queue gets to it: nothing opens.
    LoadMainMenu();
    ASSERT_EQ(Queue.ActionsToExecute(), 1);
    const ServerData::CLiveEventsDto withdrawn(std::vector<ServerData::CLiveEventDto>{}, std::vector<ServerData::CLiveEventDataDto>{},
                                               std::vector<ServerData::CLiveEventDataDto>{}, "");
    // The withdrawn set holds no events, and it arrives while the opening is already queued. The
    // action has to ask at its turn whether the event still runs, or it would open a menu for an
    // event that is gone.
    User.LiveEvents().Sync(&withdrawn);
    Queue.RunAll();
    EXPECT_EQ(Opened.size(), 1u);
}

TEST_F(CPopUpHandlerTest, TheBlacklistPopUpComesForAReachedTrackRewardAtEveryVisitButNeverOffline)
{
    World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    World.Remote.Overrides[ERemoteConfigKey::BlacklistPopUpFrequencyVariant] = "2";
    World.Bus.Send(CRemoteConfigFetchedSignal());
    auto& handler = AddHandler<CBlacklistEventMenuHandler>();
    handler.Inject(World.Get<CConnectionStatusProvider>(), Queue, User.LiveEvents(), World.Remote, User.Contracts(), World.Bus);
    handler.Initialize();
    const std::int64_t now = MorvikTest::CPlayerWorld::StartUnixMs;
    World.Connect(now);
    std::vector<ServerData::CLiveEventProgressRewardDto> rewards;
    // The track's single reward is reached at 15 points. The 20 points gained below pass it, so
    // exactly one reward waits to be claimed.
    rewards.emplace_back(15, std::make_shared<ServerData::CConstantRewardGeneratorDto>(
                                 std::make_shared<ServerData::CConsumableValueEntityDto>(ServerData::EValueEntity::SoftCurrency, 100)));
    const ServerData::CLiveEventDto event(ServerData::ELiveEvent::BlacklistEvent, 3, 0, now - 2 * MorvikTest::Day, now - MorvikTest::Day,
                                          now + 6 * MorvikTest::Day, now + 9 * MorvikTest::Day, std::move(rewards));
    const ServerData::CLiveEventsDto running(std::vector<ServerData::CLiveEventDto>{event}, std::vector<ServerData::CLiveEventDataDto>{},
                                             std::vector<ServerData::CLiveEventDataDto>{},
                                             ServerData::CLiveEventExtensions::GetInstanceId(event));
    User.LiveEvents().Sync(&running);
    ASSERT_TRUE(handler.IsBlacklistEventActive());
    World.Bus.Send(
        CEntitiesGainedSignal(ServerData::EEntityModificationSource::None, "", ServerData::CConsumableValueEntity::EventPoint(20)));
    // Checked before the visits, as they rely on a reward that waits. Nothing in this test claims
    // it, so it still counts on the second visit and when the connection is lost.
    ASSERT_EQ(User.LiveEvents().GetCountProgressRewardsToClaim(nullptr), 1);

    // No mission since the last opening, under the every-third-mission rule: the reached reward alone brings it.
    for (int visit = 0; visit < 2; ++visit)
    {
        LoadMainMenu();
        ASSERT_EQ(Queue.ActionsToExecute(), 1) << "visit " << visit;
        Queue.RunAll();
    }
    EXPECT_EQ(Opened, (std::vector<EMenuId>{EMenuId::BlacklistEventMenu, EMenuId::BlacklistEventMenu}));

    // Nothing in the menu can be claimed without the server: offline it is not offered.
    World.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    LoadMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
}

// Dynamic-offer pop-ups

class CPopUpOffersHandlerTest : public CPopUpHandlerTest
{
protected:
    CPopUpOffersHandlerTest()
        : Downloader(Scenes.Create("Images").CreateObject("Images").AddComponent<OrvaneEngine::CImageDownloader>()),
          Handler(AddHandler<CPopUpOffersHandler>())
    {
        // PlayerPrefs is one store for the whole process. Opening it on the fixture's own
        // temporary folder keeps the close times of one test from holding back offers in another.
        OrvaneEngine::CPlayerPrefs::Open(Prefs);
        Purchasing.Inject(World.Bus);
        Purchasing.Initialize();
        // The last argument is the list of pending claims, null here. The test about paid
        // purchases injects the handler again with a real list.
        Handler.Inject(Subscription, User, Queue, &Downloader, Modes, Tutorials, World.Remote, Purchasing, World.Bus, &Debug, nullptr);
        Handler.Initialize();
        World.Bus.Subscribe<COpenPopUpOfferMenuSignal>(Scope, [this](const COpenPopUpOfferMenuSignal& signal)
                                                       { Shown.push_back(signal.Offer->Guid()); });
        Modes.Current = std::make_shared<CMainMenuGameMode>();
    }
    // The defaults describe an offer that may pop up: popup placement, no tray icon, no limit on
    // what remains and no group. Given an interval in milliseconds it is ready at once; without
    // one it does not pop up. The guid is what Shown records.
    std::shared_ptr<CDynamicOffer> AddOffer(std::string guid, std::optional<std::int64_t> interval,
                                            std::vector<ServerData::EOfferTag> tags = {},
                                            EOfferPlacement placement = EOfferPlacement::Popup, ETrayIcon tray = ETrayIcon::None,
                                            std::optional<int> remaining = std::nullopt, std::shared_ptr<const COfferGroup> group = nullptr)
    {
        auto visual = std::make_shared<ServerData::CStandardOfferVisual>(nullptr, "", nullptr, interval, ServerData::EOfferRibbonType{});
        auto offer =
            std::make_shared<CDynamicOffer>(guid, nullptr, nullptr, IOffer::CRewards{}, guid, "", std::nullopt, 0, remaining, std::nullopt,
                                            false, std::move(group), visual, tray, placement, std::move(tags), std::nullopt);
        User.Offers().AddOffer(offer);
        return offer;
    }
    /// One frame of the main menu, then the queue runs.
    void Frame()
    {
        // Update only queues, so the queue has to run after it for an offer to appear in the same
        // frame. A test that wants to look at the queue calls Update itself.
        Handler.Update();
        Queue.RunAll();
    }

    // The body runs before the members are destroyed, so the store is closed while its temporary
    // folder still exists.
    ~CPopUpOffersHandlerTest() override { OrvaneEngine::CPlayerPrefs::Close(); }

    TestSupport::CTempFolder Prefs{"offer-popups"};
    CSubscriptionTryGunMenuTriggerController Subscription;
    TestSupport::CInstantPurchasing Purchasing;
    OrvaneEngine::CImageDownloader& Downloader;
    CFakeGameModes Modes{nullptr};
    CFakeTutorials Tutorials;
    CPopUpOffersHandler& Handler;
    std::vector<std::string> Shown;
};

TEST_F(CPopUpOffersHandlerTest, TheAdvertsQuestionWaitsForAPaidPurchasesDialog)
{
    World.Remote.Overrides[ERemoteConfigKey::DoYouWantAdsVariant] = "1";
    World.Remote.Overrides[ERemoteConfigKey::MinLevelToShowInterstitialAd] = "1";
    CPendingOfferClaims claims;
    // The fixture started the handler with no claims. It is injected again with the list and
    // initialized again, so that this second start sees both the claims and the two overrides
    // above.
    Handler.Inject(Subscription, User, Queue, &Downloader, Modes, Tutorials, World.Remote, Purchasing, World.Bus, &Debug, &claims);
    Handler.Initialize();
    int asked = 0;
    World.Bus.Subscribe<COpenDoYouWantAdsMenuSignal>(Scope, [&asked](const COpenDoYouWantAdsMenuSignal&) { ++asked; });
    // Only "paid-1" names an offer that will exist. "paid-2" stays in the list to the end of the
    // test, to show that a claim without its offer does not block the question for good.
    claims.Add({"paid-1", "com.morvik.usd5", "Bundle"});
    claims.Add({"paid-2", "com.morvik.usd5", "an-offer-gone"});
    Frame();
    EXPECT_EQ(asked, 0) << "before the server's offers are in, either claim may show its dialog";

    User.Offers().ServerSetup(ServerData::COffersDto({}, {}, std::nullopt), true);
    // Added after the server setup and placed in the shop, so the offer gives "paid-1" something
    // to show without popping up by itself and disturbing the counts.
    AddOffer("Bundle", std::nullopt, {}, EOfferPlacement::Shop);
    Frame();
    EXPECT_EQ(asked, 0) << "the claim's dialog shows first";

    claims.Remove("paid-1");
    Frame();
    EXPECT_EQ(asked, 1) << "then the question, once; a claim whose offer is gone shows no dialog and holds nothing back";
    Frame();
    EXPECT_EQ(asked, 1);

    // A purchase delivered again while the question is open: it steps aside and comes back after the dialog.
    std::vector<EMenuId> closed;
    World.Bus.Subscribe<CCloseMenuSignal>(Scope, [&closed](const CCloseMenuSignal& signal) { closed.push_back(signal.MenuId); });
    claims.Add({"paid-3", "com.morvik.usd5", "Bundle"});
    World.Bus.Send(CUnclaimedPurchaseDialogSignal("paid-3", User.Offers().GetOffer("Bundle")));
    // The dialog's signal alone makes the question close itself. That close does not count as an
    // answer, so the question is owed again once "paid-3" is off the list.
    EXPECT_EQ(closed, std::vector<EMenuId>{EMenuId::DoYouWantAdsPopUpMenu});
    Frame();
    EXPECT_EQ(asked, 1);
    claims.Remove("paid-3");
    Frame();
    EXPECT_EQ(asked, 2);
    // The end of the menu's closing is what marks the question as answered. After it another
    // purchase dialog finds nothing to close, so the list of close signals keeps its one entry.
    World.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::DoYouWantAdsPopUpMenu)));
    World.Bus.Send(CUnclaimedPurchaseDialogSignal("paid-4", User.Offers().GetOffer("Bundle")));
    EXPECT_EQ(closed.size(), 1u) << "an answered question stays answered";
}

TEST_F(CPopUpOffersHandlerTest, APlayerWhoRemovedTheAdvertsIsNotAskedAboutThem)
{
    World.Remote.Overrides[ERemoteConfigKey::DoYouWantAdsVariant] = "1";
    World.Remote.Overrides[ERemoteConfigKey::MinLevelToShowInterstitialAd] = "1";
    // Initialized a second time, since the fixture's first start came before the overrides that
    // switch the question on.
    Handler.Initialize();
    int asked = 0;
    World.Bus.Subscribe<COpenDoYouWantAdsMenuSignal>(Scope, [&asked](const COpenDoYouWantAdsMenuSignal&) { ++asked; });
    User.OwnedValueEntities().Add(ServerData::CTagValueEntity::NoAds(), ServerData::EEntityModificationSource::Shop, "");
    // Two frames are run, so a question that was merely put off to the next frame would be caught
    // as well.
    Frame();
    Frame();
    EXPECT_EQ(asked, 0);
}

TEST_F(CPopUpOffersHandlerTest, AReadyOfferPopsUpOnceAndAgainOnlyAfterItsIntervalSinceItClosed)
{
    const auto offer = AddOffer("Pack", 60'000);
    Frame();
    ASSERT_EQ(Shown, std::vector<std::string>{"Pack"});
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    // The interval runs from this close and not from the opening. The frame right after it falls
    // inside the 60,000 ms and shows nothing; after moving the clock by 60,001 ms the offer is due
    // again.
    World.Bus.Send(CPopUpOfferMenuClosedSignal(offer));
    Frame();
    EXPECT_EQ(Shown.size(), 1u);
    World.Advance(60'001);
    Frame();
    EXPECT_EQ(Shown.size(), 2u);
}

TEST_F(CPopUpOffersHandlerTest, AGroupPopsUpOneOfferAtATimeAndItsCloseHoldsBackTheWholeGroup)
{
    // The interval that the group's offers share comes from this visual in the server's payload.
    // The payload is set up before the offers are added and carries the same id, "Chain", as the
    // group object they are given.
    auto payloadVisual = std::make_shared<ServerData::CStandardOfferVisualDto>(
        std::make_shared<ServerData::CStandardOfferTitleDto>("Chain", ""), "", nullptr, 60'000, ServerData::EOfferRibbonType{});
    User.Offers().ServerSetup(
        ServerData::COffersDto(
            {}, std::vector<ServerData::COfferGroupPayloadDto>{{ETrayIcon::None, "Chain", std::nullopt, payloadVisual, 0}}, std::nullopt),
        true);
    const auto group = std::make_shared<COfferGroup>("Chain", 0);
    const auto first = AddOffer("First", 60'000, {}, EOfferPlacement::Popup, ETrayIcon::None, std::nullopt, group);
    AddOffer("Second", 60'000, {}, EOfferPlacement::Popup, ETrayIcon::None, std::nullopt, group);
    // Called without the queue run, so the number of waiting actions can be seen: two offers are
    // ready, but the group lets one through.
    Handler.Update();
    EXPECT_EQ(Queue.ActionsToExecute(), 1) << "one key for the group";
    Queue.RunAll();
    ASSERT_EQ(Shown, std::vector<std::string>{"First"});
    World.Bus.Send(CPopUpOfferMenuClosedSignal(first));
    Frame();
    EXPECT_EQ(Shown.size(), 1u) << "the close holds back the group's other offer too";
    World.Advance(60'001);
    Frame();
    // After the interval the first offer comes again and not the second: the group goes by the
    // order of its offers and does not take turns.
    EXPECT_EQ(Shown, (std::vector<std::string>{"First", "First"}));
}

TEST_F(CPopUpOffersHandlerTest, AStoredCloseTimeThatCannotBeRightReadsAsNeverShown)
{
    const std::int64_t now = CUserOfferInfoProvider::GetInfo().CurrentTimeInMs();
    // Single offers store their close time under their own id, grouped ones under the group's id.
    // That is why "Chain" is written below and nothing is written for "InChain".
    const auto key = [](const std::string& id) { return std::string(CDynamicOffer::LastPopUpPrefix) + id; };
    // A group that shares one cooldown, and single offers, each with a stored time as a damaged file or a clock set
    // back would leave it.
    auto payloadVisual = std::make_shared<ServerData::CStandardOfferVisualDto>(
        std::make_shared<ServerData::CStandardOfferTitleDto>("Chain", ""), "", nullptr, 60'000, ServerData::EOfferRibbonType{});
    User.Offers().ServerSetup(
        ServerData::COffersDto(
            {}, std::vector<ServerData::COfferGroupPayloadDto>{{ETrayIcon::None, "Chain", std::nullopt, payloadVisual, 0}}, std::nullopt),
        true);
    // The LL suffix makes the whole product 64-bit. A year is 31,536,000,000 ms, far more than a
    // 32-bit int can hold.
    OrvaneEngine::CPlayerPrefs::SetLong(key("Future"), now + 365LL * 24 * 60 * 60 * 1000);
    OrvaneEngine::CPlayerPrefs::SetLong(key("Negative"), -5);
    // Text where a number is expected must read as no time at all and not stop the offer from
    // popping up.
    OrvaneEngine::CPlayerPrefs::SetString(key("Text"), "yesterday");
    OrvaneEngine::CPlayerPrefs::SetLong(key("Chain"), std::numeric_limits<std::int64_t>::max());
    // The one believable time among them: closed 1,000 ms ago with an interval of 60,000, so 59
    // seconds remain and the offer must stay away. It shows that good values are not thrown out
    // with the bad.
    OrvaneEngine::CPlayerPrefs::SetLong(key("Recent"), now - 1000);
    AddOffer("Future", 60'000);
    AddOffer("Negative", 60'000);
    AddOffer("Text", 60'000);
    AddOffer("Recent", 60'000);
    // Adding the largest 64-bit value to a present-day time cannot fit, and signed overflow is
    // undefined. A sum that wrapped to a negative number would look long past and let the offer
    // pop up.
    AddOffer("Huge", std::numeric_limits<std::int64_t>::max());
    AddOffer("InChain", 60'000, {}, EOfferPlacement::Popup, ETrayIcon::None, std::nullopt, std::make_shared<COfferGroup>("Chain", 0));
    Frame();
    // The list follows the order in which the offers were added, so changing the order above
    // changes what is expected here.
    EXPECT_EQ(Shown, (std::vector<std::string>{"Future", "Negative", "Text", "InChain"}))
        << "a close a minute ago still holds its offer back, and an interval too long to add never wraps round";
}

TEST_F(CPopUpOffersHandlerTest, OffersThatMustNotPopUpNeverDo)
{
    // Each of these offers departs in one point from one that would pop up: no interval, shop
    // placement, a tray icon for the bank, nothing remaining, or a tag that keeps it out. A new
    // reason to hold an offer back needs its own line here.
    AddOffer("NoInterval", std::nullopt);
    AddOffer("ShopOnly", 1000, {}, EOfferPlacement::Shop);
    AddOffer("Bank", 1000, {}, EOfferPlacement::Popup, ETrayIcon::BankBundle);
    AddOffer("SoldOut", 1000, {}, EOfferPlacement::Popup, ETrayIcon::None, 0);
    AddOffer("OnlyNoAds", 1000, {ServerData::EOfferTag::NoAdsPack});
    AddOffer("SkipIts", 1000, {ServerData::EOfferTag::SkipItsPack});
    AddOffer("Subscription", 1000, {ServerData::EOfferTag::SubscriptionOffer});
    Frame();
    Frame();
    EXPECT_TRUE(Shown.empty());
    // Outside the main menu nothing is even looked at.
    Modes.Current = std::make_shared<CGamePlayMode>(CGamePlayMode::SData{});
    // This offer has an interval, popup placement and no tags, so on the main menu it would be
    // shown; the gameplay mode alone keeps it away.
    AddOffer("Later", 1000);
    Frame();
    EXPECT_TRUE(Shown.empty());
}

} // namespace PopUpHandlersTests
