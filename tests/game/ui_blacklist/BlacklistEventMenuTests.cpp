/*
 * Checks the blacklist event screen at two levels. The first part feeds hand-made contracts to the
 * panel's static sorting functions and compares the order as short strings. The second builds the
 * menu in a test scene and drives it through bus signals, taps and simulated time, then reads back
 * header text, card order and recorded signals. The fixture's constructor has to finish the
 * sprites and layout before a test opens the menu, and tests that need a running event call
 * StartEvent before Open. Contracts are shared pointers, so progress set by a test is seen by the
 * card that shows the same contract.
 */
#include "game/ui/blacklist/BlacklistEventMenu.h"

#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/ui/blacklist/BlacklistEventHintCardTweener.h"
#include "game/ui/blacklist/BlacklistEventMenuAnimator.h"
#include "game/ui/blacklist/BlacklistEventOfflinePanel.h"
#include "game/ui/blacklist/contracts/BlacklistEventContractCard.h"
#include "game/ui/blacklist/contracts/BlacklistEventContractsPanel.h"
#include "game/ui/buttons/WeaponGotoArmoryButton.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/MorvikCountdown.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace BlacklistEventMenuTests
{
namespace
{

using namespace GameUiTests;
using MorvikTest::Day;
using OrvaneEngine::EMenuState;
using ServerData::EContractId;
using ServerData::EContractType;

// The world's starting time in Unix milliseconds. Every event time and clock change below is an
// offset from it, so the expected countdown texts stay fixed.
constexpr std::int64_t Now = MorvikTest::CPlayerWorld::StartUnixMs;

// The sort

std::shared_ptr<CContract> Side(EContractId id, int slot, int progress, int max, bool claimed = false)
{
    // The third argument is the main-contract flag: false here, true only for the one main
    // contract the sort test makes itself.
    auto contract = std::make_shared<CContract>(id, EContractType::LiveEvent, false, slot, max, nullptr);
    contract->SetProgress(progress);
    if (claimed)
    {
        contract->SetAsClaimed();
    }
    return contract;
}

// Four kinds are enough for the sort cases. NameOf turns them back into the same letters, so a
// kind added here needs a letter there too.
constexpr auto A = EContractId::CompleteXCampaignMissions;
constexpr auto B = EContractId::CompleteXBossMissions;
constexpr auto C = EContractId::GetXHeadshots;
constexpr auto D = EContractId::GetXMovingKills;

/// "A1:3/10": kind, slot, progress and target, and a star once claimed.
std::string NameOf(const CContract& contract)
{
    // Any other kind prints as '?', so a main contract slipping into the sorted list would show up
    // in the failure text instead of passing for a side contract.
    const char kind = contract.Id() == A ? 'A' : contract.Id() == B ? 'B' : contract.Id() == C ? 'C' : contract.Id() == D ? 'D' : '?';
    return Platform::Format("{0}{1}:{2}/{3}{4}", std::string(1, kind), contract.Slot(), contract.Progress(), contract.MaxProgress(),
                            contract.IsClaimed() ? "*" : "");
}

/// The order the panel shows the contracts in, registered as the panel registers them when it makes its cards.
std::vector<std::string> Sorted(const std::vector<std::shared_ptr<CContract>>& registered,
                                const std::vector<std::shared_ptr<CContract>>& shown)
{
    // Two lookups feed the sort: the registration index by kind and slot, and the smallest target
    // by kind. Both are built from the registered contracts only, so a shown contract that was
    // never registered has no index.
    CBlacklistEventContractsPanel::COriginalOrder order;
    CBlacklistEventContractsPanel::CMinMaxProgress smallest;
    const auto side = CBlacklistEventContractsPanel::SideContracts(registered);
    for (std::size_t i = 0; i < side.size(); ++i)
    {
        const auto& contract = *side[i];
        // The index counts side contracts only, because the main one is filtered out before the
        // loop.
        order[{contract.Id(), contract.Slot()}] = static_cast<int>(i);
        const auto found = smallest.find(contract.Id());
        // Keeps the minimum per kind: with C targets of 5 and then 10, the entry is set to 5 and
        // stays 5.
        smallest[contract.Id()] = found == smallest.end() ? contract.MaxProgress() : std::min(found->second, contract.MaxProgress());
    }
    std::vector<std::string> names;
    // The shown list goes in unfiltered, main contract included, so leaving that one out is up to
    // SortContracts itself.
    for (const auto& contract : CBlacklistEventContractsPanel::SortContracts(shown, order, smallest))
    {
        names.push_back(NameOf(*contract));
    }
    return names;
}

// Groups come in this order: claimable contracts, at most one started contract per kind as its
// opener, the remaining open ones, and the claimed ones. A finished but unclaimed contract denies
// its kind an opener, while an already claimed one does not: in the fifth case A0 is claimed and
// A1:2/10 still leads.
TEST(CBlacklistContractsOrder, ClaimableFirstThenOneOpenerAKindThenTheRestThenTheClaimed)
{
    struct SCase
    {
        const char* Name;
        std::vector<std::shared_ptr<CContract>> Contracts;
        std::vector<std::string> Expected;
        /// What the cards were made from, when not the contracts themselves.
        std::vector<std::shared_ptr<CContract>> Registered = {};
    };
    const auto main = std::make_shared<CContract>(EContractId::CompleteAllEventContracts, EContractType::LiveEvent, true, 0, 5, nullptr);
    // Worked through for the first case: the smallest targets are 5 for A and 3 for B, so A0 and
    // B0 are the easiest of their kinds. A0 comes first because it was registered first, although
    // B0 has the lower target, and A1 with target 10 follows. In the fourth case A1 gets no opener
    // place because A0 waits to be claimed, so it joins D0 in the rest, where target 3 goes before
    // target 10.
    const SCase cases[] = {
        {"to claim: the easiest of each kind in registration order, then the harder ones",
         {Side(A, 0, 5, 5), Side(A, 1, 10, 10), Side(B, 0, 3, 3)},
         {"A0:5/5", "B0:3/3", "A1:10/10"}},
        {"a kind's opener is its started contract with the smaller target; the other waits with the rest",
         {Side(C, 0, 2, 5), Side(C, 1, 4, 10)},
         {"C0:2/5", "C1:4/10"}},
        {"at equal targets the opener is the one further on", {Side(C, 0, 2, 5), Side(C, 1, 3, 5)}, {"C1:3/5", "C0:2/5"}},
        {"a kind with a claim waiting has no opener, and an untouched contract is never one",
         {Side(A, 0, 5, 5), Side(A, 1, 3, 10), Side(B, 0, 1, 4), Side(D, 0, 0, 3)},
         {"A0:5/5", "B0:1/4", "D0:0/3", "A1:3/10"}},
        {"the rest by target and gap, the claimed last in claim order, and never the main contract",
         {Side(A, 0, 3, 3, true), Side(B, 0, 0, 8), Side(B, 1, 0, 3), Side(C, 0, 50, 50, true), Side(A, 1, 2, 10), main},
         {"A1:2/10", "B1:0/3", "B0:0/8", "A0:3/3*", "C0:50/50*"}},
        {"a contract the cards never saw loses every tie to one they did",
         {Side(A, 1, 1, 5), Side(A, 0, 1, 5), Side(B, 7, 4, 4), Side(B, 0, 4, 4)},
         {"B0:4/4", "B7:4/4", "A0:1/5", "A1:1/5"},
         {Side(A, 0, 0, 5), Side(B, 0, 0, 4)}},
    };
    for (const SCase& c : cases)
    {
        // An empty Registered list means the cards were made from the very contracts shown; only
        // the last case sets the two apart.
        EXPECT_EQ(Sorted(c.Registered.empty() ? c.Contracts : c.Registered, c.Contracts), c.Expected) << c.Name;
    }
}

// The menu

/// The shipped blacklist menu over the base scene, for a connected player while the server runs the blacklist event.
class CBlacklistEventMenuTest : public CGameUiTest
{
protected:
    // The live events override is set before the config signal goes out, so that anything reading
    // the config on that signal finds it. Sprites and layout are registered before the scene loads
    // and the first frame runs.
    CBlacklistEventMenuTest()
    {
        Player.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
        Player.Bus.Send(CRemoteConfigFetchedSignal());
        AddAtlasSprites("blacklist_menu");
        AddAtlasSprites("blacklist_track");
        // The baker draws the rifles' pictures from their models; a flat icon stands in for the event rifle's.
        TestSupport::AddSpriteFile(Ui.Sprites(), "weapons/SRK_Nightfall", ContentPath("icons/kills.svg"));
        AddMenuLayout(EMenuId::BlacklistEventMenu, "blacklist/blacklist_event_menu");
        LoadScene("[]");
        Frame();
        // Records every open request on the bus, including the one Open() sends, so a test
        // interested in later requests has to clear the list first.
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { Opens.push_back(signal.MenuId); });
        Player.Bus.Subscribe<CGoToArmoryToShowWeaponSignal>([this](const CGoToArmoryToShowWeaponSignal&) { ++ArmoryGotos; });
        Player.Bus.Subscribe<CEntitiesGainedSignal>(
            [this](const CEntitiesGainedSignal& signal)
            {
                // Gains from other sources are dropped, so the size of Gains counts contract
                // claims alone.
                if (signal.Source == ServerData::EEntityModificationSource::Contracts)
                {
                    Gains.push_back(signal);
                }
            });
    }

    /// Every picture the atlas lists, by file, name and slices.
    void AddAtlasSprites(const std::string& atlas)
    {
        // Group 1 is the file, group 2 the name, and groups 3 to 7 the optional border with its
        // four whole numbers. A line with "file: a.png, name: a, border: [4, 5, 6, 7]}" yields a
        // border of (4, 5, 6, 7). Only the first entry on a line is taken, and the name must be
        // followed by a comma to match.
        const std::regex entry(R"(file: ([^,]+), name: ([^,]+),.*?(border: \[(\d+), (\d+), (\d+), (\d+)\])?\})");
        std::ifstream file(ContentPath("atlases/" + atlas + ".yaml"));
        for (std::string line; std::getline(file, line);)
        {
            std::smatch match;
            if (!std::regex_search(line, match, entry))
            {
                continue;
            }
            vec4 border(0);
            // Group 3 is unmatched when an entry has no border. Its number groups are then empty
            // and std::stof would throw on them, so the border stays zero.
            if (match[3].matched)
            {
                border = vec4(std::stof(match[4].str()), std::stof(match[5].str()), std::stof(match[6].str()), std::stof(match[7].str()));
            }
            TestSupport::AddSpriteFile(Ui.Sprites(), match[2].str(), ContentPath(match[1].str()), border);
        }
    }

    /// Connects and has the server run the blacklist event since yesterday, for six days more.
    void StartEvent()
    {
        Player.Connect(Now);
        const ServerData::CLiveEventDto event(ServerData::ELiveEvent::BlacklistEvent, 3, 0, Now - 2 * Day, Now - Day, Now + 6 * Day,
                                              Now + 9 * Day, {});
        // The active id is computed from the event itself, so the schedule's list and its active
        // entry agree.
        Schedule({event}, ServerData::CLiveEventExtensions::GetInstanceId(event));
        Frame();
    }
    // Replaces the player's whole schedule through the same Sync call for a running event and for
    // a withdrawn one, which is passed as an empty list.
    void Schedule(std::vector<ServerData::CLiveEventDto> events, std::string active)
    {
        const ServerData::CLiveEventsDto schedule(std::move(events), std::vector<ServerData::CLiveEventDataDto>{},
                                                  std::vector<ServerData::CLiveEventDataDto>{}, std::move(active));
        Player.Get<CUserLiveEvents>().Sync(&schedule);
    }
    /// In the game's order: the change, then the status every reader keeps.
    void SetConnection(EConnectionStatus status)
    {
        Player.Bus.Send(CConnectionStatusChangedSignal(status));
        Player.Bus.Send(CConnectionStatusRefreshSignal(status));
        Frame();
    }
    void Open()
    {
        Player.Bus.Send(COpenMenuSignal(EMenuId::BlacklistEventMenu));
        // One second is longer than the entrance animation, so the menu has settled when this
        // returns. A test that wants to look midway sends the signal itself.
        Seconds(1);
    }
    void Close()
    {
        Player.Bus.Send(CCloseMenuSignal(EMenuId::BlacklistEventMenu));
        Seconds(1);
    }
    CBlacklistEventMenu& Menu() const { return Find<CBlacklistEventMenu>(); }
    CBlacklistEventContractsPanel& Panel() const { return Find<CBlacklistEventContractsPanel>(); }
    CBlacklistEventOfflinePanel& Offline() const { return Find<CBlacklistEventOfflinePanel>(); }
    // A reference to the player's own contract list, main contract included; SideContracts has to
    // filter it before it can be compared with the cards.
    const CUserContracts::CContracts& Contracts() { return Player.Get<CUserContracts>().GetContracts(EContractType::LiveEvent); }
    std::string HeaderText() const { return Find<CMorvikCountdown>().Object().RequireComponent<CUiText>().Text(); }
    // Reads the contracts in the order of the panel's card list, which is what the place checks in
    // the claim test rely on.
    std::vector<std::shared_ptr<CContract>> Shown() const
    {
        std::vector<std::shared_ptr<CContract>> shown;
        for (const auto& card : Panel().Cards())
        {
            shown.push_back(card->Contract());
        }
        return shown;
    }
    // Matches by pointer, not by kind and slot, and throws when no card has the contract, since
    // there is no card to return a reference to.
    CBlacklistEventContractCard& CardOf(const std::shared_ptr<CContract>& contract) const
    {
        for (const auto& card : Panel().Cards())
        {
            if (card->Contract() == contract)
            {
                return *card;
            }
        }
        throw std::logic_error("no card shows the contract");
    }
    std::size_t PlaceOf(const std::shared_ptr<CContract>& contract) const
    {
        const auto shown = Shown();
        // A contract without a card yields the size of the list, one past the last place, so it
        // cannot be mistaken for the last card.
        return static_cast<std::size_t>(std::find(shown.begin(), shown.end(), contract) - shown.begin());
    }
    /// The dialog the buttons open is another screen's, which this scene does not have.
    void ForgetMissingDialog()
    {
        // Takes a copy before Clear() empties the log. Lines about the absent dialog are dropped
        // and each remaining one is raised as a failure here, because after clearing nothing else
        // would report it.
        auto lines = Errors.Lines();
        std::erase_if(lines, [](const std::string& line) { return line.find("BlacklistEventRewardDialogMenu") != std::string::npos; });
        Errors.Clear();
        for (const auto& line : lines)
        {
            ADD_FAILURE() << line;
        }
    }

    std::vector<EMenuId> Opens;
    std::vector<CEntitiesGainedSignal> Gains;
    int ArmoryGotos = 0;
};

TEST_F(CBlacklistEventMenuTest, TheHeaderCountsDownByTheServerClockAndOfflineSaysSoUnderAVeilThatTakesTheTouches)
{
    StartEvent();
    Open();
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    auto& countdown = Menu().Countdown();
    // The countdown aims at the event's end, six days ahead, and not at the end of the last
    // chance, nine days ahead.
    EXPECT_EQ(countdown.TargetTimeInMs(), Now + 6 * Day);
    EXPECT_EQ(HeaderText(), std::string(InlineTimeIcon) + "  6d 00h");
    EXPECT_FALSE(Offline().IsCovering());

    SetConnection(EConnectionStatus::Offline);
    EXPECT_EQ(HeaderText(), std::string(InlineNoConnectionIcon) + "  No connection");
    EXPECT_TRUE(Offline().IsCovering());
    auto& veil = Find<CBlacklistEventOfflinePanel>().Object().RequireComponent<CCanvasGroup>();
    EXPECT_TRUE(veil.Interactable());
    EXPECT_TRUE(veil.BlocksRaycasts());

    SetConnection(EConnectionStatus::ServerConnected);
    EXPECT_EQ(HeaderText(), std::string(InlineTimeIcon) + "  6d 00h");
    EXPECT_FALSE(Offline().IsCovering());
    // Once connected again the veil has to let touches through, or the menu beneath it could not
    // be used.
    EXPECT_FALSE(veil.BlocksRaycasts());
    ExpectTextsFit(Menu().Object());
}

TEST_F(CBlacklistEventMenuTest, WithNoBlacklistEventToShowTheCountdownStaysOffAndTheMenuCloses)
{
    struct SCase
    {
        const char* Name;
        std::function<void()> Before;
        std::function<void()> WhileOpen;
    };
    // The cases share one fixture and run in this order, so the one that needs an event never to
    // have been scheduled comes before those that call StartEvent.
    const SCase cases[] = {
        {"never there", [this] { Player.Connect(Now); }, nullptr},
        {"withdrawn, at the next connection change", [this] { StartEvent(); },
         [this]
         {
             Schedule({}, "");
             SetConnection(EConnectionStatus::Online);
         }},
        {"past its last chance, at the next connection change", [this] { StartEvent(); },
         [this]
         {
             // Ten days on lies past the last chance, which StartEvent ends at nine. Moving the
             // clock is followed by a connection change, the moment at which this case expects the
             // menu to close.
             Player.Get<CServerTime>().Init(Now + 10 * Day);
             SetConnection(EConnectionStatus::Online);
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        c.Before();
        Open();
        // Without a WhileOpen step the menu is expected to have closed by itself within the second
        // that Open() runs.
        if (c.WhileOpen)
        {
            ASSERT_EQ(Menu().State(), EMenuState::Opened);
            c.WhileOpen();
            Seconds(1);
        }
        EXPECT_EQ(Menu().State(), EMenuState::Closed);
        EXPECT_FALSE(Menu().Countdown().IsEnabled());
    }
}

TEST_F(CBlacklistEventMenuTest, InItsLastChanceDaysTheMenuStaysOpenAndItsHeaderSaysTheEventIsFinished)
{
    StartEvent();
    Open();
    ASSERT_EQ(HeaderText(), std::string(InlineTimeIcon) + "  6d 00h");
    Close();
    // Past the end, before the end of the last chance: what was won can still be claimed here.
    Player.Get<CServerTime>().Init(Now + 7 * Day);
    // Seven days on falls between the event's end at six and the last chance's end at nine, the
    // only span in which the menu opens with a finished header.
    Open();
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_EQ(HeaderText(), std::string(InlineDoneIcon) + "  Finished");
    ExpectTextsFit(Menu().Object());
}

TEST_F(CBlacklistEventMenuTest, TheMainRewardsButtonAndTheRiflesButtonBothOpenTheTierDialogAndNotTheArmory)
{
    StartEvent();
    Open();
    // Removes the request that Open() has just recorded, leaving only those caused by the two
    // taps.
    Opens.clear();
    Tap(WindowCentre(Menu().MainRewardDialogButton().Object()));
    Frames(2);
    Tap(WindowCentre(Menu().GotoArmouryButton().Object()));
    Frames(2);
    EXPECT_EQ(Opens, (std::vector<EMenuId>{EMenuId::BlacklistEventRewardDialogMenu, EMenuId::BlacklistEventRewardDialogMenu}));
    EXPECT_EQ(ArmoryGotos, 0);
    EXPECT_EQ(Menu().State(), EMenuState::Opened);
    // Both taps ask for a dialog this scene lacks, so the errors about it are expected and are
    // taken out of the log.
    ForgetMissingDialog();
}

TEST_F(CBlacklistEventMenuTest, ClosedDuringItsEntranceTheMenuLeavesEverythingInPlaceAndTheNextOpeningStartsOver)
{
    StartEvent();
    Open();
    Close();
    // The panel's parent is the transform that slides during the entrance. Its y runs from about
    // -760 up to its resting place at 24.
    auto& list = Panel().Object().Parent()->RequireComponent<CRectTransform>();
    Player.Bus.Send(COpenMenuSignal(EMenuId::BlacklistEventMenu));
    Seconds(0.3f);
    ASSERT_TRUE(Find<CBlacklistEventMenuAnimator>().IsPlaying());
    const float midway = list.AnchoredPosition().y;
    EXPECT_GT(midway, -760.0f) << "the contracts have started up";
    EXPECT_LT(midway, 24.0f) << "the contracts are still on their way up";
    // Closing midway must stop the animator and put the list at rest; otherwise the menu would
    // keep the half-way position.
    Close();
    EXPECT_FALSE(Find<CBlacklistEventMenuAnimator>().IsPlaying());
    EXPECT_FLOAT_EQ(list.AnchoredPosition().y, 24.0f);

    Player.Bus.Send(COpenMenuSignal(EMenuId::BlacklistEventMenu));
    Frame();
    // A resumed animation would be at or above the midway height after one frame. Being below it
    // shows that the entrance began anew.
    EXPECT_LT(list.AnchoredPosition().y, midway) << "from the start again";
    Seconds(1);
    EXPECT_FLOAT_EQ(list.AnchoredPosition().y, 24.0f);
}

TEST_F(CBlacklistEventMenuTest, AClaimBooksThePointsOnceStampsTheCardInPlaceAndOnlyThenSortsTheListAgain)
{
    StartEvent();
    // The test takes the contracts at places 2 and 3, which needs at least four; starting there
    // makes their later move to places 0 and 1 a real change.
    ASSERT_GE(Contracts().size(), 4u);
    Open();
    const auto first = Shown()[2];
    const auto second = Shown()[3];
    first->SetProgress(first->MaxProgress());
    second->SetProgress(second->MaxProgress());
    // Setting progress is followed by a full close and reopen, because opening the menu is what
    // puts the newly claimable contracts at the front.
    Close();
    Open();
    // Both claimable now lead the list.
    ASSERT_EQ(PlaceOf(first), 0u);
    ASSERT_EQ(PlaceOf(second), 1u);
    auto& card = CardOf(first);
    EXPECT_EQ(card.CurrencyTagColor(), (SColor{67.0f / 255, 149.0f / 255, 48.0f / 255, 1}));

    Tap(WindowCentre(card.ClaimButton().Object()));
    Frame();
    // Calls the handler directly, so the second press reaches the claim code even if the button no
    // longer reacts to taps.
    card.OnClaimClick();
    Frame();
    ASSERT_EQ(Gains.size(), 1u) << "a second tap books nothing";
    const auto* points = dynamic_cast<const ServerData::CConsumableValueEntity*>(Gains[0].Entities.at(0).get());
    ASSERT_TRUE(points);
    EXPECT_EQ(points->Id(), ServerData::EValueEntity::EventPoint);
    EXPECT_TRUE(first->IsClaimed());
    // The contract is already claimed while the card is still claiming: points are booked at the
    // tap, and the stamp animation and re-sorting come after.
    EXPECT_TRUE(card.IsClaiming());
    EXPECT_TRUE(card.IsGrayscale());
    EXPECT_GT(card.Fingerprint().Object().Transform().LocalScale().x, 1.2f) << "the stamp comes down from above";

    // While the first stamps, the second is claimed too; when the first sorts, the second keeps its place.
    Seconds(0.2f);
    EXPECT_EQ(PlaceOf(first), 0u);
    Tap(WindowCentre(CardOf(second).ClaimButton().Object()));
    // About 0.7 seconds have passed since the first claim and 0.5 since the second. The first card
    // is done and sorted away, while the second is still stamping and so holds place 1, even
    // though place 0 has been vacated and filled by another contract.
    Seconds(0.5f);
    EXPECT_FALSE(card.IsClaiming());
    EXPECT_EQ(PlaceOf(second), 1u);
    EXPECT_EQ(PlaceOf(first), Panel().Cards().size() - 1) << "the claimed contract went to the end";
    EXPECT_FLOAT_EQ(card.Fingerprint().Object().Transform().LocalScale().x, 1.0f);
    Seconds(0.5f);
    const auto shown = Shown();
    // Compared as a set, since only membership of the last two places matters here and not which
    // of the two claimed contracts comes first.
    const std::set<std::shared_ptr<CContract>> last{shown.end() - 2, shown.end()};
    EXPECT_EQ(last, (std::set<std::shared_ptr<CContract>>{first, second})) << "both claimed contracts went to the end";
    EXPECT_EQ(Gains.size(), 2u);
}

TEST_F(CBlacklistEventMenuTest, TheHintCardsMarksBreatheFromTheFirstOpening)
{
    StartEvent();
    Open();
    const auto tweeners = Find<CBlacklistEventHintCardTweener>().Object().GetComponentsInChildren<OrvaneEngine::CTweener>();
    ASSERT_EQ(tweeners.size(), 3u);
    for (const auto* tweener : tweeners)
    {
        // The parent's name goes into the failure text, so that a mark that stands still can be
        // told from the others.
        EXPECT_TRUE(tweener->IsRunning()) << tweener->Object().Parent()->Name();
    }
}

TEST_F(CBlacklistEventMenuTest, EveryOpeningShowsTheTopOfTheList)
{
    StartEvent();
    Open();
    auto& content = Panel().Cards().front()->Object().Parent()->RequireComponent<CRectTransform>();
    // Moves the cards' container as a scroll would. The position would outlast closing if the menu
    // did not reset it to 0 on opening.
    content.SetAnchoredPosition({0, 600});
    Close();
    Open();
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0.0f);
}

TEST_F(CBlacklistEventMenuTest, AMenuFirstMadeWithNoContractsMakesItsCardsAtTheFirstOpeningThatHasSome)
{
    // Made while no event runs, the menu closes at once with no contract to make a card for.
    Player.Connect(Now);
    Open();
    ASSERT_EQ(Menu().State(), EMenuState::Closed);
    // No cards exist after this opening, so the next one has to create them and not merely refill
    // existing ones.
    EXPECT_TRUE(Panel().Cards().empty());

    StartEvent();
    Open();
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    const auto side = CBlacklistEventContractsPanel::SideContracts(Contracts());
    ASSERT_FALSE(side.empty());
    EXPECT_EQ(Panel().Cards().size(), side.size());
    // Compares the pointers in order, so the new cards must show the very contracts the panel
    // sorts, in the sorted order from the start.
    EXPECT_EQ(Shown(), Panel().GetSortedContracts());
}

} // namespace
} // namespace BlacklistEventMenuTests
