/*
 * Plays the headshot, holiday and blacklist event tutorials against a player model, a fake menu
 * manager and recorded signals. The fixture sets events going through the fake event or a served
 * schedule, and a test then sends what the map and the menus would send, one step at a time. The
 * signals the tutorials send back, such as Started, Commentators, HandsShown, Canceled and
 * Completed, pile up over a whole test, so later checks compare counts or look at the last entry.
 * A script goes from the spotter to a hand that locks the input, then to the explanation, and its
 * event can take it away at each of these points.
 */
#include "platform/ui/RectTransform.h"
#include "engine/menus/MenuSignals.h"
#include "engine/time/UnixTime.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/messages/ui/HintType.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/tutorial/TutorialsDatabase.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/tutorial/TutorialViewTypes.h"
#include "support/game/CampaignWins.h"
#include "support/game/FakeMenus.h"
#include "TutorialFixture.h"

using namespace Morvik;
using namespace TutorialTests;
using ServerData::ELiveEvent;
using ServerData::ETutorialType;

namespace
{

// In milliseconds, like the event times it is added to.
constexpr std::int64_t Day = MorvikTest::Day;

/// What the server says of one event: its times from its start, and its milestones' points.
struct SServedEvent
{
    // StartLiveEvent() sets the start a day back, so with these defaults six days to play are
    // left, and three more in which rewards can only be claimed.
    std::int64_t EndsAfterMs = 7 * Day;
    std::int64_t LastChanceEndsAfterMs = 10 * Day;
    std::vector<int> Milestones = {100};
};

/// A player on the main menu's map, past the first mission, with the event icons' rects registered.
class CEventTutorialsTest : public CTutorialTest
{
protected:
    CEventTutorialsTest()
    {
        Player.Container.Bind<OrvaneEngine::IMenuManager>().FromInstance(Menus);
        Player.Get<CUser>().Progress().Tutorial().SetCompleted(ETutorialType::TutorialMission);
        // The override takes effect through the fetched signal sent next, so the two belong
        // together and in this order.
        Player.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
        Player.Bus.Send(CRemoteConfigFetchedSignal{});
        for (ETutorialRect id : {ETutorialRect::HeadshotEventTrayIcon, ETutorialRect::LiveEventTrayIcon})
        {
            auto& icon = Scene.CreateObject(std::string(Platform::EnumName(id)));
            // The tutorials find their icons only by these registered rects. HandOn() compares
            // against the same ones.
            Rects.AddRect(id, &icon.AddComponent<Platform::CRectTransform>());
        }
        Record<CShowTutorialHandSignal>(HandsShown);
        Record<COpenExplanationMenuSignal>(Explanations);
        Record<COpenMenuSignal>(Opened);
        Modes.Current = MainMenu;
        // Comes last, once the menus, the remote switch, the icons and the recorders are in place.
        Manager();
    }

    void StartHeadshotEvent()
    {
        auto& event = Player.Get<CUserFakeEvents>().HeadshotMania();
        event.SetEventState(EHeadshotManiaEventState::Active);
        event.SetEventInitialized();
    }

    /// Makes an event of that kind the player's active one, as the server's schedule does.
    void StartLiveEvent(ELiveEvent kind)
    {
        // A start one day ago makes the event active as soon as the schedule is synced. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ServeLiveEvent(kind, -Day);
        ASSERT_TRUE(Player.Get<CUserLiveEvents>().ActiveEvent());
    }

    /// The server connects and lists one event of that kind, starting that long from now (announced when ahead).
    void ServeLiveEvent(ELiveEvent kind, std::int64_t startsInMs, const SServedEvent& served = {})
    {
        // Read once, so that the connection and all of the event's times are measured from the
        // same moment.
        const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInMs();
        Player.Connect(now);
        std::vector<ServerData::CLiveEventProgressRewardDto> rewards;
        // The reward is the same for each entry; only the points differ, so a test that repeats a
        // number gets two milestones at the same score.
        for (const int points : served.Milestones)
        {
            rewards.emplace_back(points,
                                 std::make_shared<ServerData::CConstantRewardGeneratorDto>(
                                     std::make_shared<ServerData::CConsumableValueEntityDto>(ServerData::EValueEntity::SoftCurrency, 100)));
        }
        // A negative startsInMs puts the start in the past. With -8 days and the defaults the
        // event ended a day ago and can be claimed for two more.
        const std::int64_t start = now + startsInMs;
        const ServerData::CLiveEventDto event(kind, 1, 0, start - Day, start, start + served.EndsAfterMs,
                                              start + served.LastChanceEndsAfterMs, std::move(rewards));
        const std::string id = ServerData::CLiveEventExtensions::GetInstanceId(event);
        const ServerData::CLiveEventsDto schedule(std::vector<ServerData::CLiveEventDto>{event},
                                                  std::vector<ServerData::CLiveEventDataDto>{},
                                                  std::vector<ServerData::CLiveEventDataDto>{}, id);
        Player.Get<CUserLiveEvents>().Sync(&schedule);
    }

    /// A player past the blacklist's unlock mission loads the map before any server answer, with the connection
    /// in that state: the game makes its own blacklist event to stand in.
    void MakeBlacklistStandIn(EConnectionStatus status)
    {
        Player.Remote.Overrides[ERemoteConfigKey::BlacklistEventUnlockMission] = "1";
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 1);
        Player.Bus.Send(CConnectionStatusRefreshSignal(status));
        Player.Bus.Send(CGameModeLoadedSignal());
        // A real event would pass a plain null check, so the placeholder flag is checked too.
        const auto& active = Player.Get<CUserLiveEvents>().ActiveEvent();
        ASSERT_TRUE(active && active->IsOfflinePlaceholder());
    }

    /// Time passes and the player's model takes its next look at the schedule.
    void LetTimePass(std::int64_t ms)
    {
        // Moving the clock alone changes nothing, because the model looks at the schedule only
        // once in TickInterval ticks. The frame after it lets the tutorials react to what the
        // model found.
        Player.Advance(ms);
        for (int tick = 0; tick < CUserLiveEvents::TickInterval; ++tick)
        {
            Player.Get<CUserLiveEvents>().Tick();
        }
        Frame();
    }

    /// Past the event's last chance to claim, the player's model lets it go at its next look.
    void EndLiveEvent()
    {
        // An event begun a day ago is eleven days old after this, past the ten of its last chance.
        LetTimePass(10 * Day);
        ASSERT_FALSE(Player.Get<CUserLiveEvents>().ActiveEvent());
    }

    /// Taps through the spotter's card: the menu closes and the hand comes.
    void CloseCommentator() { SendAndStep(CTutorialCommentatorHiddenSignal{}); }

    bool IsComplete(ETutorialType type) { return Player.Get<CUser>().Progress().Tutorial().IsComplete(type); }
    // The tutorial has to be in the database: the result is used without a null check.
    ETutorialStateId StateOf(ETutorialType type) { return Manager().Database().TryGetTutorial(type)->State(); }
    // Looks at the newest hand shown, which may have been hidden since. No hand yet, or one on
    // another kind of target, gives false.
    bool HandOn(ETutorialRect id) const
    {
        if (HandsShown.empty())
        {
            return false;
        }
        const auto* target = dynamic_cast<const CTutorialRectTarget*>(HandsShown.back().Target.get());
        return target && &target->RectTransform() == Rects.GetRect(id);
    }
    bool ClosedCommentator() const
    {
        // True once the spotter's menu was told to close at any time in the test, not only by the
        // last signal.
        return std::ranges::any_of(Closed, [](const CCloseMenuSignal& signal) { return signal.MenuId == EMenuId::TutorialCommentator; });
    }

    // The engine's menu signals carry plain numbers, so the game's ids are converted.
    static std::int32_t Id(EMenuId menu) { return static_cast<std::int32_t>(menu); }

    MorvikTest::CFakeMenus Menus;
    std::shared_ptr<CMainMenuGameMode> MainMenu = std::make_shared<CMainMenuGameMode>();
    std::vector<CShowTutorialHandSignal> HandsShown;
    std::vector<COpenExplanationMenuSignal> Explanations;
    std::vector<COpenMenuSignal> Opened;
};

TEST_F(CEventTutorialsTest, TheHeadshotTutorialWaitsForTheEventAndAQuietMapThenLeadsFromItsIconToTheExplanation)
{
    SendAndStep(CGameModeActivatedSignal(MainMenu));
    EXPECT_TRUE(Started.empty()) << "no event runs";
    StartHeadshotEvent();
    Menus.Open = true;
    SendAndStep(CGameModeActivatedSignal(MainMenu));
    EXPECT_TRUE(Started.empty()) << "a menu is open";
    EnterMission();
    Menus.Open = false;
    // The event's own refresh is a third way to wake the tutorial, next to the game mode and the
    // tab, and the mission has to hold it back as well.
    SendAndStep(CFakeEventRefreshSignal(EHeadshotManiaEventState::Active));
    EXPECT_TRUE(Started.empty()) << "in a mission";

    // The offer pop-up that just closed may still be listed among the menus.
    Modes.Current = MainMenu;
    // The same flag held the start back above. After the offer pop-up's closing signal it must
    // not, since the menu still listed may be the very one that closes.
    Menus.Open = true;
    SendAndStep(CPopUpOfferMenuClosedSignal(nullptr));
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(Started[0].Type, ETutorialType::HeadshotEvent);
    ASSERT_EQ(Commentators.size(), 1u);
    EXPECT_EQ(Commentators[0].TextLocalizationKey, "Tutorial.HeadshotEventCommentator");
    EXPECT_EQ(Commentators[0].Type, ETutorialCommentatorType::Big);
    EXPECT_TRUE(Commentators[0].UseBackground);
    EXPECT_FALSE(Commentators[0].UseBlacklistCharacter);
    Menus.Open = false;

    CloseCommentator();
    EXPECT_TRUE(HandOn(ETutorialRect::HeadshotEventTrayIcon));
    EXPECT_TRUE(Events->IsInputLocked());
    // Every menu sends this signal when it has opened, so the script has to check the id: a pop-up
    // must neither bring the explanation nor release the lock.
    SendAndStep(OrvaneEngine::CMenuOpenEndSignal(Id(EMenuId::PopUpOfferMenu)));
    EXPECT_TRUE(Explanations.empty()) << "a pop-up is not the event's screen";
    SendAndStep(OrvaneEngine::CMenuOpenEndSignal(Id(EMenuId::HeadshotEvent2Menu)));
    ASSERT_EQ(Explanations.size(), 1u);
    EXPECT_EQ(Explanations[0].HintType, EHintType::HeadshotMania);
    // The lock goes together with the hand's step, or the explanation could not be pressed away.
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_TRUE(IsComplete(ETutorialType::HeadshotEvent));
    EXPECT_EQ(Steps(ETutorialType::HeadshotEvent),
              (std::vector<std::string>{"StartTutorial", "Show Commentator", "Click Tray Icon", "Open Explanation Menu"}));

    // Coming back to the map is a moment at which a tutorial may start, so this would show a
    // second run.
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    EXPECT_EQ(Started.size(), 1u) << "shown once";
}

TEST_F(CEventTutorialsTest, AMissionLoadingMidTutorialEndsTheHeadshotTutorialAsDoneWithNothingLeftBehind)
{
    StartHeadshotEvent();
    SendAndStep(CGameModeActivatedSignal(MainMenu));
    ASSERT_EQ(Started.size(), 1u);
    // A main menu loading again is no reason to stop.
    SendAndStep(CGameModeLoadStartedSignal(MainMenu));
    EXPECT_TRUE(Canceled.empty());
    CloseCommentator();
    // The lock has to be on at this point, or the check after the mission loads would prove
    // nothing.
    ASSERT_TRUE(Events->IsInputLocked());

    // Any load but the main menu's takes the map away, and with it the icon under the hand, so the
    // script ends here.
    SendAndStep(CGameModeLoadStartedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{})));
    ASSERT_EQ(Canceled.size(), 1u);
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_FALSE(HandsHidden.empty());
    // It is reported as cancelled and completed both: the player doesn't get it again. An event
    // tutorial called off with its event is only cancelled.
    ASSERT_EQ(Completed.size(), 1u);
    EXPECT_EQ(Completed[0].TutorialType, ETutorialType::HeadshotEvent);
    EXPECT_TRUE(IsComplete(ETutorialType::HeadshotEvent));
    EXPECT_EQ(StateOf(ETutorialType::HeadshotEvent), ETutorialStateId::Finished);
    EXPECT_FALSE(Manager().IsRunning());

    // Back on the map in the same run, the spent script does not start over.
    SendAndStep(CGameModeActivatedSignal(MainMenu));
    EXPECT_EQ(Started.size(), 1u);
}

TEST_F(CEventTutorialsTest, AHeadshotTutorialCutShortWhileTheSpotterSpeaksClosesTheSpotter)
{
    StartHeadshotEvent();
    SendAndStep(CGameModeActivatedSignal(MainMenu));
    ASSERT_EQ(Started.size(), 1u);
    // The spotter has not been tapped away here, so the tutorial itself must close the menu it
    // opened.
    SendAndStep(CGameModeLoadStartedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{})));
    EXPECT_TRUE(ClosedCommentator());
    EXPECT_EQ(StateOf(ETutorialType::HeadshotEvent), ETutorialStateId::Finished);
}

TEST_F(CEventTutorialsTest, TheHolidayTutorialWaitsForTheMenusToCloseThenShowsTheEventTabTheExplanationAndTheExclusiveReward)
{
    // In a mission the event waits.
    EnterMission();
    StartLiveEvent(ELiveEvent::ChristmasEvent);
    // The event is already active, so only the mission holds the tutorial back.
    SendAndStep(CGameModeActivatedSignal(Modes.Current));
    EXPECT_TRUE(Started.empty());

    Modes.Current = MainMenu;
    Menus.Open = true;
    SendAndStep(CGameModeActivatedSignal(MainMenu));
    // Unlike the headshot tutorial, this one starts while a menu is open and does its waiting
    // inside the script, before the spotter.
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(Started[0].Type, ETutorialType::LiveEventTutorial);
    EXPECT_TRUE(Commentators.empty()) << "the spotter waits for the open menu";
    // The event menu hands over to its prize as it goes: the spotter would cover the prize and take its tap.
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::HeadshotEvent2Menu)));
    SendAndStep(OrvaneEngine::CMenuCloseEndSignal(Id(EMenuId::HeadshotEvent2Menu)));
    Frame();
    EXPECT_TRUE(Commentators.empty()) << "the prize is still open";
    // The prize is off the menu manager's list as soon as it starts to close, so the list alone is
    // not enough: the spotter also waits for the end of the closing.
    Menus.Open = false;
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::ClaimPrizeMenu)));
    EXPECT_TRUE(Commentators.empty()) << "the prize is still closing";
    SendAndStep(OrvaneEngine::CMenuCloseEndSignal(Id(EMenuId::ClaimPrizeMenu)));
    Frame();
    ASSERT_EQ(Commentators.size(), 1u);
    EXPECT_EQ(Commentators[0].TextLocalizationKey, "Tutorial.LiveEvent.Commentator");
    EXPECT_FALSE(Commentators[0].UseBlacklistCharacter);
    // The spotter's own closing does not bring it again.
    SendAndStep(OrvaneEngine::CMenuCloseEndSignal(Id(EMenuId::TutorialCommentator)));
    Frame();
    // The spotter is a menu too. If its close signal counted as the one waited for, the script
    // would show it again.
    EXPECT_EQ(Commentators.size(), 1u);

    CloseCommentator();
    EXPECT_TRUE(HandOn(ETutorialRect::LiveEventTrayIcon));
    EXPECT_TRUE(Events->IsInputLocked());
    // Only the event's own screens move the script on.
    SendAndStep(OrvaneEngine::CMenuOpenStartSignal(Id(EMenuId::PopUpOfferMenu)));
    EXPECT_TRUE(Explanations.empty());
    // The holiday event goes on as soon as the contracts menu starts to open. The blacklist
    // tutorial waits for its menu to have opened.
    SendAndStep(OrvaneEngine::CMenuOpenStartSignal(Id(EMenuId::ContractsMenu)));
    ASSERT_EQ(Explanations.size(), 1u);
    EXPECT_EQ(Explanations[0].HintType, EHintType::LiveEventChristmas);
    EXPECT_FALSE(Events->IsInputLocked());
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::ExplanationMenu)));
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0].MenuId, EMenuId::LiveEventExclusiveRewardMenu);
    // The reward menu must not close the menu beneath it, which is the event's own screen.
    EXPECT_FALSE(Opened[0].CloseCurrent);
    // A pop-up closing over the reward must not end the script; only the reward menu's own closing
    // does.
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::PopUpOfferMenu)));
    EXPECT_FALSE(IsComplete(ETutorialType::LiveEventTutorial));
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::LiveEventExclusiveRewardMenu)));
    EXPECT_TRUE(IsComplete(ETutorialType::LiveEventTutorial));
    // Only these three steps are reported, although the explanation and the reward were shown too.
    EXPECT_EQ(Steps(ETutorialType::LiveEventTutorial),
              (std::vector<std::string>{"StartTutorial", "Show dialog", "Target hand on tray icon"}));
    // Both tutorials belong to live events, so finishing one must not mark the other.
    EXPECT_FALSE(IsComplete(ETutorialType::BlacklistEvent));
}

TEST_F(CEventTutorialsTest, AnEventThatEndsMidTutorialCallsItsTutorialOffAndFreesTheInput)
{
    // Both kinds run in one fixture, so the second also needs the first to have left no process,
    // lock or event behind.
    for (const ELiveEvent kind : {ELiveEvent::ChristmasEvent, ELiveEvent::BlacklistEvent})
    {
        SCOPED_TRACE(Platform::EnumName(kind));
        StartLiveEvent(kind);
        SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
        ASSERT_TRUE(Manager().IsRunning());
        CloseCommentator();
        ASSERT_TRUE(Events->IsInputLocked());
        // The hidden signals add up over both rounds, so only a rise from here shows that this
        // hand was taken away.
        const std::size_t handsHidden = HandsHidden.size();

        EndLiveEvent();
        Frame();
        EXPECT_FALSE(Manager().IsRunning());
        EXPECT_EQ(Manager().CurrentProcess(), nullptr);
        EXPECT_FALSE(Events->IsInputLocked());
        EXPECT_GT(HandsHidden.size(), handsHidden);
        ASSERT_FALSE(Canceled.empty());
        EXPECT_EQ(Canceled.back().TutorialType,
                  kind == ELiveEvent::ChristmasEvent ? ETutorialType::LiveEventTutorial : ETutorialType::BlacklistEvent);
    }
    // A tutorial called off with its event stays open for the next one, so nothing may count as
    // completed.
    EXPECT_TRUE(Completed.empty());
}

TEST_F(CEventTutorialsTest, TheBlacklistTutorialIsCalledOffWhenItsEventsTimeToPlayEndsAndTheHolidaysGoesOn)
{
    // Ended, an event stays the active one through its last days to claim, with no signal of its state changing.
    const auto runUntilTheEnd = [this](ELiveEvent kind)
    {
        StartLiveEvent(kind);
        SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
        CloseCommentator();
        EXPECT_TRUE(Events->IsInputLocked());
        // The event began a day ago, so this is 7 days and an hour after its start: past the end
        // at 7 days and well before the last chance at 10.
        LetTimePass(6 * Day + MorvikTest::Hour);
        Frame();
        const auto& active = Player.Get<CUserLiveEvents>().ActiveEvent();
        // The event must still be there and only be finished. Were it gone, this would repeat the
        // case of an event that ends mid-tutorial.
        EXPECT_TRUE(active && active->EvaluateState() == ELiveEventStateFlags::Finished);
    };

    runUntilTheEnd(ELiveEvent::BlacklistEvent);
    EXPECT_FALSE(Manager().IsRunning()) << "the hand would lead into an event where nothing more can be won";
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
    EXPECT_FALSE(Events->IsInputLocked());
    ASSERT_EQ(Canceled.size(), 1u);
    EXPECT_EQ(Canceled[0].TutorialType, ETutorialType::BlacklistEvent);
    EXPECT_FALSE(IsComplete(ETutorialType::BlacklistEvent));
    // Clears the finished event away so that the holiday event starts from an empty schedule.
    EndLiveEvent();

    // The holiday tutorial still leads to the event's tab, where the reached milestones can be claimed.
    runUntilTheEnd(ELiveEvent::ChristmasEvent);
    EXPECT_TRUE(Manager().IsRunning());
    EXPECT_TRUE(Events->IsInputLocked());
    // Still the one from the blacklist tutorial: the holiday's has neither been cancelled nor
    // completed.
    EXPECT_EQ(Canceled.size(), 1u);
    EXPECT_TRUE(Completed.empty());
}

TEST_F(CEventTutorialsTest, ATutorialCalledOffWithItsEventPlaysItsWholeScriptWhenTheNextRunStarts)
{
    StartLiveEvent(ELiveEvent::ChristmasEvent);
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    CloseCommentator();
    ASSERT_TRUE(HandOn(ETutorialRect::LiveEventTrayIcon));
    // Called off at the hand, in the middle of the script, so a script that kept its place would
    // go on from there next time.
    EndLiveEvent();
    Frame();
    ASSERT_FALSE(Manager().IsRunning());

    StartLiveEvent(ELiveEvent::ChristmasEvent);
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    // One spotter for each run: the second begins at the first step again.
    ASSERT_EQ(Commentators.size(), 2u);
    const std::size_t handsShown = HandsShown.size();
    CloseCommentator();
    // Exactly one more hand, and with it the lock: the second run must not take the hand step for
    // done.
    EXPECT_EQ(HandsShown.size(), handsShown + 1);
    EXPECT_TRUE(Events->IsInputLocked());
    SendAndStep(OrvaneEngine::CMenuOpenStartSignal(Id(EMenuId::ContractsMenu)));
    // The first run was called off before its explanation, so the single one belongs to the
    // second.
    EXPECT_EQ(Explanations.size(), 1u);
}

TEST_F(CEventTutorialsTest, TheHandHoldsTheInputOnlyWhileItsIconTakesTouchesAndNotOnceTheScriptHasMovedOn)
{
    StartLiveEvent(ELiveEvent::ChristmasEvent);
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    Platform::CObject& icon = Rects.GetRect(ETutorialRect::LiveEventTrayIcon)->Object();
    // Hidden before the spotter goes, so the hand step begins without an icon to point at.
    icon.SetActive(false);
    CloseCommentator();
    EXPECT_FALSE(Events->IsInputLocked()) << "nothing to press yet";
    EXPECT_TRUE(HandsShown.empty());
    icon.SetActive(true);
    // The icon sends no signal when it returns; the step looks at it again each frame.
    Frame();
    EXPECT_TRUE(Events->IsInputLocked());
    EXPECT_TRUE(HandOn(ETutorialRect::LiveEventTrayIcon));

    // Hidden under the hand, the icon takes no touch and the lock would leave nothing to press: both go until it is back.
    const std::size_t handsHidden = HandsHidden.size();
    icon.SetActive(false);
    Frame();
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_GT(HandsHidden.size(), handsHidden);
    icon.SetActive(true);
    Frame();
    EXPECT_TRUE(Events->IsInputLocked());
    // One hand for each time the icon could be pressed: at its first return and again now.
    EXPECT_EQ(HandsShown.size(), 2u);

    // Runs the holiday script to its end, so that the blacklist event below is the only one with a
    // tutorial to give.
    SendAndStep(OrvaneEngine::CMenuOpenStartSignal(Id(EMenuId::ContractsMenu)));
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::ExplanationMenu)));
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::LiveEventExclusiveRewardMenu)));
    ASSERT_TRUE(IsComplete(ETutorialType::LiveEventTutorial));
    EndLiveEvent();

    // While the icon is away the event's menu opens another way: the script goes on, and the icon's return later
    // must not lock the input to it over the explanation.
    StartLiveEvent(ELiveEvent::BlacklistEvent);
    icon.SetActive(false);
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    CloseCommentator();
    SendAndStep(OrvaneEngine::CMenuOpenEndSignal(Id(EMenuId::BlacklistEventMenu)));
    // One from the holiday script and one from this one, which came without a hand ever being
    // shown.
    ASSERT_EQ(Explanations.size(), 2u);
    icon.SetActive(true);
    Frame();
    // A second frame, in case a leftover wait for the icon took one to notice it and another to
    // act.
    Frame();
    EXPECT_FALSE(Events->IsInputLocked()) << "the explanation must stay pressable";
    // Still the two of the holiday script.
    EXPECT_EQ(HandsShown.size(), 2u);
}

TEST_F(CEventTutorialsTest, TheBlacklistTutorialHasItsOwnCommentatorAndEndsOnTheTierDialog)
{
    StartLiveEvent(ELiveEvent::BlacklistEvent);
    // The model's change signal starts the tutorial just as the tab and the game mode do.
    SendAndStep(CLiveEventsStateChangedSignal(Player.Get<CUserLiveEvents>().ActiveEvent(), 2, true));
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(Started[0].Type, ETutorialType::BlacklistEvent);
    ASSERT_EQ(Commentators.size(), 1u);
    EXPECT_EQ(Commentators[0].TextLocalizationKey, "Tutorial.BlacklistEvent.Commentator");
    EXPECT_TRUE(Commentators[0].UseBlacklistCharacter);

    CloseCommentator();
    EXPECT_TRUE(HandOn(ETutorialRect::LiveEventTrayIcon));
    // Only once the event's menu has finished opening does the explanation come.
    SendAndStep(OrvaneEngine::CMenuOpenStartSignal(Id(EMenuId::BlacklistEventMenu)));
    EXPECT_TRUE(Explanations.empty());
    // Where the holiday script moves on at the start of its menu's opening, this one holds until
    // the end, so the explanation does not come up over a menu still on its way in.
    SendAndStep(OrvaneEngine::CMenuOpenEndSignal(Id(EMenuId::BlacklistEventMenu)));
    ASSERT_EQ(Explanations.size(), 1u);
    EXPECT_EQ(Explanations[0].HintType, EHintType::LiveEventBlacklist);
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::ExplanationMenu)));
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0].MenuId, EMenuId::BlacklistEventRewardDialogMenu);
    // The start of the tier dialog's closing is enough to complete the tutorial; its end is not
    // waited for.
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::BlacklistEventRewardDialogMenu)));
    EXPECT_TRUE(IsComplete(ETutorialType::BlacklistEvent));
    EXPECT_EQ(Steps(ETutorialType::BlacklistEvent), (std::vector<std::string>{"StartTutorial", "Show dialog", "Target hand on tray icon",
                                                                              "Open Explanation Menu", "Open Reward Dialog"}));
}

TEST_F(CEventTutorialsTest, OfflineTheBlacklistIconsTapHoldsEveryTouchForTwoSecondsThenEndsTheTutorial)
{
    StartLiveEvent(ELiveEvent::BlacklistEvent);
    // A tap heard before the run starts is nothing to it.
    SendAndStep(CBlacklistTutorialTrayIconOfflineSignal{});
    // If the early tap had been remembered, the script would skip its hand and end by itself about
    // two seconds from here.
    SendAndStep(CGameModeActivatedSignal(MainMenu));
    CloseCommentator();
    const std::size_t handsHidden = HandsHidden.size();

    // Takes the place of the event's menu, which doesn't open offline: the hand goes, but the lock
    // stays without it.
    SendAndStep(CBlacklistTutorialTrayIconOfflineSignal{});
    EXPECT_GT(HandsHidden.size(), handsHidden);
    EXPECT_TRUE(Events->IsInputLocked()) << "the tooltip is read with nothing to press";
    Seconds(1.8f);
    EXPECT_FALSE(IsComplete(ETutorialType::BlacklistEvent));
    // 1.8 and 0.3 seconds make 2.1, just past the two seconds, and the lock has to go with the
    // end.
    Seconds(0.3f);
    EXPECT_TRUE(IsComplete(ETutorialType::BlacklistEvent));
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_EQ(Steps(ETutorialType::BlacklistEvent).back(), "Tray Icon Clicked Offline");
}

TEST_F(CEventTutorialsTest, AStandInMadeWhileTheGameConnectsStartsNothingAndTheRealEventsTutorialRunsOnce)
{
    MakeBlacklistStandIn(EConnectionStatus::None);
    // Starting up, the game looks for the internet and then for the server: neither is offline yet.
    for (const EConnectionStatus connecting : {EConnectionStatus::None, EConnectionStatus::Online, EConnectionStatus::ServerReachable})
    {
        SCOPED_TRACE(Platform::EnumName(connecting));
        // The status is set before the two triggers, so each of them is judged under the status
        // named in the trace.
        Player.Bus.Send(CConnectionStatusRefreshSignal(connecting));
        SendAndStep(CGameModeActivatedSignal(MainMenu));
        SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
        EXPECT_TRUE(Started.empty());
        EXPECT_TRUE(Commentators.empty());
    }

    // The server answers: the blacklist event is only announced, and takes the stand-in's place.
    ServeLiveEvent(ELiveEvent::BlacklistEvent, 2 * Day);
    ASSERT_FALSE(Player.Get<CUserLiveEvents>().ActiveEvent());
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    EXPECT_TRUE(Started.empty());
    EXPECT_FALSE(IsComplete(ETutorialType::BlacklistEvent));
    EXPECT_TRUE(Completed.empty());

    // The event begins on the map: its tutorial runs, to the end.
    LetTimePass(3 * Day);
    ASSERT_TRUE(Player.Get<CUserLiveEvents>().ActiveEvent());
    // Three days take the player one day into the event. No tab or game mode signal is sent here:
    // the model's own change starts the tutorial.
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(Started[0].Type, ETutorialType::BlacklistEvent);
    ASSERT_EQ(Commentators.size(), 1u);
    CloseCommentator();
    SendAndStep(OrvaneEngine::CMenuOpenEndSignal(Id(EMenuId::BlacklistEventMenu)));
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::ExplanationMenu)));
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(Id(EMenuId::BlacklistEventRewardDialogMenu)));
    EXPECT_TRUE(IsComplete(ETutorialType::BlacklistEvent));

    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    EXPECT_EQ(Started.size(), 1u);
}

TEST_F(CEventTutorialsTest, ReallyOfflineTheStandInHasItsTutorialAndTheServersLaterAnswerTakesTheSpotterAwayWithIt)
{
    MakeBlacklistStandIn(EConnectionStatus::None);
    SendAndStep(CGameModeActivatedSignal(MainMenu));
    ASSERT_TRUE(Started.empty());
    // The server is found out of reach while the map is shown: the stand-in is the player's event for now.
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    SendAndStep(CConnectionStatusChangedSignal(EConnectionStatus::Offline));
    ASSERT_EQ(Started.size(), 1u);
    ASSERT_EQ(Commentators.size(), 1u);
    EXPECT_TRUE(Commentators[0].UseBlacklistCharacter);

    // Back online before the spotter was tapped away, the server has the event only announced.
    ServeLiveEvent(ELiveEvent::BlacklistEvent, 2 * Day);
    Frame();
    EXPECT_FALSE(Manager().IsRunning());
    ASSERT_EQ(Canceled.size(), 1u);
    EXPECT_EQ(Canceled[0].TutorialType, ETutorialType::BlacklistEvent);
    // The spotter was still up, so calling the tutorial off has to close it as well.
    EXPECT_TRUE(ClosedCommentator());
    // Cancelled and not completed, so the announced event can still show the tutorial when it
    // begins.
    EXPECT_FALSE(IsComplete(ETutorialType::BlacklistEvent));
    EXPECT_TRUE(Completed.empty());
    EXPECT_FALSE(Events->IsInputLocked());
}

TEST_F(CEventTutorialsTest, AnEventInItsLastDaysToClaimOrThatItsIconHidesStartsNoTutorial)
{
    struct SCase
    {
        const char* Name;
        std::int64_t StartsInMs;
        SServedEvent Served;
    };
    // Each event is already under way or over. The first began 8 days ago and ended at 7, with
    // claims open until 10; the second could be claimed only until day 5 but played until day 7;
    // the third has two milestones at 100 points.
    const SCase cases[] = {
        {"only its last chance to claim is left", -8 * Day, {}},
        {"its last chance ends before the event", -Day, {.LastChanceEndsAfterMs = 5 * Day}},
        {"two milestones need the same points", -Day, {.Milestones = {100, 100}}},
    };
    for (const ELiveEvent kind : {ELiveEvent::ChristmasEvent, ELiveEvent::BlacklistEvent})
    {
        for (const SCase& test : cases)
        {
            SCOPED_TRACE(std::string(Platform::EnumName(kind)) + ": " + test.Name);
            ServeLiveEvent(kind, test.StartsInMs, test.Served);
            // The player does have an active event in each case, so a missing tutorial is due to
            // the event's state or data and not to an empty schedule.
            ASSERT_TRUE(Player.Get<CUserLiveEvents>().ActiveEvent());
            // Both ways to start are tried, since each alone can set a tutorial going.
            SendAndStep(CGameModeActivatedSignal(MainMenu));
            SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
            EXPECT_TRUE(Started.empty());
            EXPECT_TRUE(Commentators.empty());
        }
    }
}

} // namespace
