/*
 * Checks the league table panel end to end: the pooled row list, the preview of the next league,
 * the scroller, the pinned copy of the player's row, the slide to a new place, the rewards header
 * and the armory button. The fixture opens the league, sends the mode-loaded signal and only then
 * loads the scene. A test sets the player's stars and the place last seen before it opens the
 * panel, because the gap between the seen and the current place decides whether the slide runs.
 * That seen place lives in a user global variable, which the tests both seed and read back. A last
 * test without the fixture covers the text of the world share.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "platform/ui/text/UiText.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/input/EventSystem.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/buttons/WeaponGotoArmoryButton.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/league/cards/LeagueLeaderboardNormalCard.h"
#include "game/ui/league/cards/LeagueLeaderboardPlayerCard.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"
#include "game/ui/league/table/LeaderboardMoveCardAnimator.h"
#include "game/ui/league/table/LeagueLeaderboardPanel.h"
#include "game/ui/league/table/LeagueLeaderboardViewList.h"
#include "game/ui/league/table/LeaguePromotedContent.h"
#include "game/ui/widgets/ValueFormatter.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"
#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace LeagueTableTests
{

using namespace GameUiTests;
using ServerData::EGlobalVariable;
using ServerData::ELeagueRankId;

namespace
{

/// The league tab's table panel on a player whose league is open and whose table is drawn: fifty players of Bronze
/// and three of Silver as the preview.
class CLeagueTableTest : public CGameUiTest
{
protected:
    void SetUp() override
    {
        // The unlock level is set to 1 and one campaign mission is won before the loaded signal
        // goes out, so the league's conditions hold by the time anything reacts to that signal.
        // The scene comes last, so the panel is built over a league that already has its players.
        Player.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "1";
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 1);
        Player.Bus.Send(CGameModeLoadedSignal());
        LoadScene("[]", R"(
  - name: League
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}, {type: CGraphicRaycaster}]
    children:
      - include: league/league_leaderboard_panel
)");
    }

    CUserLeagues& Leagues() { return Player.Get<CUserLeagues>(); }
    // Needs an own player to exist, since the result is dereferenced at once.
    CLeaguePlayer& Own() { return *Leagues().OwnPlayer(); }
    CLeagueLeaderboardPanel& Panel() const { return Find<CLeagueLeaderboardPanel>(); }
    CLeagueLeaderboardViewList& List() const { return Panel().ViewList(); }
    CLeaderboardMoveCardAnimator& Animator() const { return Find<CLeaderboardMoveCardAnimator>(); }
    CBottomPlayerCardViewer& Pinned() const { return Find<CBottomPlayerCardViewer>(); }
    CVerticalContentScroller& Scroller() const { return Find<CVerticalContentScroller>(); }
    CScrollRect& Scroll() const { return List().Object().RequireComponent<CScrollRect>(); }
    CUserGlobalVariables& Variables() const { return User->GlobalVariables(); }
    CPooledViewItemProvider& Rows() const { return List().Object().FindPath("Content/Rows")->RequireComponent<CPooledViewItemProvider>(); }

    // Call this before the panel opens: the opening compares this value with the current place,
    // and a difference between them starts the slide.
    void SeePosition(int position) { Variables().SetVariable(EGlobalVariable::LeagueSeenPlayerPosition, position); }
    int SeenPosition() const
    {
        const CGlobalVariable* seen = nullptr;
        // Gives -1 when the variable was never set, which cannot be mistaken for a real place
        // because places count from 1.
        return Variables().TryGetValue(EGlobalVariable::LeagueSeenPlayerPosition, seen) ? seen->IntValue() : -1;
    }
    /// Gives the player the stars that put them at the place (1-based) among the opponents as drawn, or just below it
    /// when opponents there have equal stars (they rank above the player); the place reached.
    int PlaceOwnPlayerAt(int position)
    {
        // Collects the opponents only; the player's own stars would shift the indices used below.
        std::vector<int> stars;
        for (const auto& player : *Leagues().TryGetLeaguePlayers(Own().LeagueId()))
        {
            if (!player->IsPlayer())
            {
                stars.push_back(player->CountStars());
            }
        }
        std::ranges::sort(stars, std::greater<>());
        // For place 5 the player gets stars[3], the fourth opponent's count, and ranks just below
        // that opponent because ties go to the opponent. If the fifth opponent has the same count,
        // the player lands on 6, so callers must use the returned place and not the one they asked
        // for. Place 1 has nobody above to tie with and takes one star more than the best. With 49
        // opponents the valid range is 1 to 50.
        Own().SetStars(position == 1 ? stars.front() + 1 : stars[static_cast<std::size_t>(position - 2)]);
        return Leagues().GetCurrentPlayerPosition();
    }
    /// Opens the panel and lets the show and move animations end.
    void Show()
    {
        // The longest slide takes 0.2 s of start and 0.8 s of movement, so 1.5 s leaves the panel
        // at rest. Tests that look at the middle of a slide call SetVisible themselves instead.
        Panel().SetVisible(true);
        Seconds(1.5f);
    }
    // Searches only the cards the pool has in use, so null means that the row is out of view, not
    // that the place is missing from the table. Look the card up again after scrolling, since the
    // pool hands cards to other rows.
    CLeagueLeaderboardNormalCard* RowView(int position) const
    {
        for (const auto& [data, view] : Rows().UsedItems())
        {
            auto& card = dynamic_cast<CLeagueLeaderboardNormalCard&>(*view->Object);
            // A card in use may have no data yet, so that is checked before its position is read.
            if (card.Data() && card.Data()->Position() == position)
            {
                return &card;
            }
        }
        return nullptr;
    }
    static std::string Text(CObject& root, const std::string& path)
    {
        return root.FindPath(path)->RequireComponent<CUiComponentText>().Text();
    }
    // A y of 0 is the top of the table, and larger values move further down, up to the content
    // height less the viewport height. The horizontal position is kept. The frames afterwards let
    // the list swap its cards and the pinned copy react before a test looks at them.
    void ScrollContentTo(float y)
    {
        auto& content = Scroll().Content();
        content.SetAnchoredPosition({content.AnchoredPosition().x, y});
        Frames(2);
    }
};

TEST_F(CLeagueTableTest, TheTableListsTheLeagueByStarsWithTheNextLeagueAboveAndTheLeaguesNameAndRewards)
{
    Own().SetStars(0);
    Show();
    const auto& rows = List().Rows();
    ASSERT_EQ(rows.size(), 50u);
    for (std::size_t i = 1; i < rows.size(); ++i)
    {
        // Neighbours may have equal stars, so the order is checked as not rising rather than
        // strictly falling. Positions count from 1 while the index counts from 0: index 1 must
        // hold place 2.
        EXPECT_GE(rows[i - 1]->RankCount(), rows[i]->RankCount()) << "row " << i;
        EXPECT_EQ(rows[i]->Position(), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(List().PlayerPosition(), Leagues().GetCurrentPlayerPosition());
    ASSERT_TRUE(List().PlayerRow());
    EXPECT_TRUE(List().PlayerRow()->IsPlayer());

    // A pooled list: only the rows in view have cards, however long the table.
    EXPECT_GT(Rows().UsedItems().Size(), 3u);
    // The bounds are loose on purpose: they tell a pooled list from one with a card for each of
    // the fifty rows, without depending on the exact height of the viewport.
    EXPECT_LT(Rows().UsedItems().Size(), 16u);

    auto& promoted = Find<CLeaguePromotedContent>();
    EXPECT_EQ(promoted.CardsInUse().size(), 3u);
    // The parts add up to 418 for three preview cards. The scroller has to start the rows below
    // exactly this height, or its centring and the slide's end points would miss their rows.
    EXPECT_EQ(promoted.Height(), 180 + 84 + 55 * 2 + 44);
    EXPECT_EQ(Scroller().TopOffset(), static_cast<float>(promoted.Height()));
    EXPECT_FLOAT_EQ(promoted.Object().FindChild("Caption")->RequireComponent<CCanvasGroup>().Alpha(), 1.0f);

    auto& panel = Panel().Object();
    EXPECT_EQ(Text(panel, "Content/Header/Name"), "Bronze");
    const auto* bronze = Player.Resources.GetLeagueConfig(ELeagueRankId::Bronze);
    ASSERT_NE(bronze, nullptr);
    EXPECT_EQ(panel.FindPath("Content/Header/Badge")->RequireComponent<CUiComponentImage>().Sprite(), Ui.Sprites().Find(bronze->Icon));
    // Bronze pays three currencies on promotion.
    auto& rewards = panel.FindPath("Content/Header/Rewards/Panel")->RequireComponent<CRewardsPanel>();
    // Compared with the player's own reward list, so a reward that found no slot would show up as
    // a smaller count.
    EXPECT_EQ(rewards.Rewards().size(), Leagues().GetPlayerRewards().size());
    EXPECT_FLOAT_EQ(panel.FindPath("Content/Header/Rewards")->RequireComponent<CCanvasGroup>().Alpha(), 1.0f);
    ExpectTextsFit(panel);
    Shot("league_table_bronze");
}

TEST_F(CLeagueTableTest, ThePlayersRowIsHighlightedAndPinnedAtTheBottomOnlyWhileItLiesBelowTheView)
{
    const int place = PlaceOwnPlayerAt(30);
    // Marking the current place as seen keeps the slide from running, so the row and its pinned
    // copy are judged at rest.
    SeePosition(place);
    Show();
    // The list opens on the player's row, which is in view: the pinned copy stays hidden.
    auto* row = RowView(place);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsVisible());
    EXPECT_TRUE(row->Object().FindChild("YouTag")->ActiveSelf());
    EXPECT_FALSE(Pinned().IsVisible());
    ASSERT_NE(List().GetPlayerCardTransform(), nullptr);

    // At the top of the table the player's row is far below: its copy shows at the bottom.
    ScrollContentTo(0);
    // The row has left the pool's cards in use, which is also why the list has no card transform
    // to give below.
    EXPECT_EQ(RowView(place), nullptr);
    EXPECT_TRUE(Pinned().IsVisible());
    EXPECT_EQ(List().GetPlayerCardTransform(), nullptr);
    Shot("league_table_pinned");

    // Scrolled past the player, every row on screen comes after it: no copy.
    ScrollContentTo(Scroll().Content().Size().y - Scroll().Viewport().Size().y);
    // The row has no card here either, just as at the top of the table. A missing card alone
    // therefore cannot decide whether the copy shows; it also matters that the player is above the
    // view and not below it.
    EXPECT_EQ(RowView(place), nullptr);
    EXPECT_FALSE(Pinned().IsVisible());
}

TEST_F(CLeagueTableTest, TheScrollerCentresARowAndStopsAtTheEndsOfTheList)
{
    Show();
    const float viewport = Scroll().Viewport().Size().y;
    const float content = Scroll().Content().Size().y;
    const float top = Scroller().TopOffset();
    // Centring the first row would mean scrolling above the start, so the target is held at 0.
    EXPECT_EQ(Scroller().GetTargetPosition(1), 0.0f);
    // Nineteen rows of 140 and twenty gaps of 10 put the top of row 20 at 2860 below the offset.
    // Taking off half the viewport less half a row, 70, brings the middle of the row to the middle
    // of the view.
    EXPECT_FLOAT_EQ(Scroller().GetTargetPosition(20), top + 140 * 19 + 10 * 20 - (viewport / 2 - 70));
    // The last row cannot be centred either, so the target stops where the content ends at the
    // bottom of the viewport.
    EXPECT_FLOAT_EQ(Scroller().GetTargetPosition(50), content - viewport);
    Scroller().ScrollToTier(20);
    // Read without a frame in between: the jump takes effect within the call.
    EXPECT_FLOAT_EQ(Scroll().Content().AnchoredPosition().y, Scroller().GetTargetPosition(20));
}

TEST_F(CLeagueTableTest, ThePlayersCardSlidesFromThePlaceLastSeenToTheCurrentOneUnderAnInputLock)
{
    const int place = PlaceOwnPlayerAt(5);
    // Built on the place actually reached, so the slide covers seven places even when ties pushed
    // the player below 5.
    SeePosition(place + 7);
    Panel().SetVisible(true);
    // One frame is enough to start the move but leaves the card at its starting place.
    Frame();
    auto& card = Animator().Object().FindPath("Content/MoveCard")->RequireComponent<CLeagueLeaderboardNormalCard>();
    const auto at = [&] { return card.RectTransform().AnchoredPosition().y; };
    EXPECT_TRUE(card.IsVisible());
    EXPECT_FLOAT_EQ(at(), Animator().GetCardPositionByTier(place + 7).y);
    // Rows are 150 apart, height and gap together, so place 12 lies 11 steps or 1650 below the
    // offset. The value is negative because y points up in the panel's coordinates.
    EXPECT_FLOAT_EQ(Animator().GetCardPositionByTier(12).y, -(Scroller().TopOffset() + 150 * 11));
    EXPECT_TRUE(Find<CEventSystem>().IsInputLocked());
    EXPECT_TRUE(Pinned().IsLocked());
    // The moving card stands in for the player's row, which must stay hidden meanwhile or the
    // player would appear twice.
    EXPECT_FALSE(List().CanShowPlayerCard());

    // The start delay is over and 0.2 s of the 0.35 s movement has passed, so the picture shows
    // the card on its way.
    Seconds(0.2f + 0.2f);
    Shot("league_table_sliding");
    // Seven places take 0.35 s after a 0.2 s start.
    Seconds(0.15f + 0.05f);
    // The remaining 0.15 s of movement has passed, with 0.05 s to spare.
    EXPECT_FALSE(card.IsVisible());
    EXPECT_FALSE(Find<CEventSystem>().IsInputLocked());
    EXPECT_FALSE(Pinned().IsLocked());
    EXPECT_TRUE(List().CanShowPlayerCard());
    // The moving card is hidden but stays where the slide ended, so its position can still be
    // read.
    EXPECT_FLOAT_EQ(at(), Animator().GetCardPositionByTier(place).y);
    EXPECT_EQ(SeenPosition(), place);
    ASSERT_NE(RowView(place), nullptr);
    EXPECT_TRUE(RowView(place)->IsVisible());
    EXPECT_FLOAT_EQ(Scroll().Content().AnchoredPosition().y, Scroller().GetTargetPosition(place));
}

TEST_F(CLeagueTableTest, AMoveCutShortByAResetStillLeavesTheSeenPlaceTheInputAndThePinnedCardFree)
{
    const int place = PlaceOwnPlayerAt(3);
    SeePosition(30);
    Panel().SetVisible(true);
    // From 30 to about 3 the move lasts a full second, so at 0.3 s it is certainly still running.
    // The assertion on the lock proves it; without that the rest of the test would show nothing
    // about an interrupted move.
    Seconds(0.3f);
    ASSERT_TRUE(Find<CEventSystem>().IsInputLocked());
    Cts.Reset();
    // The interrupted animations get one frame to finish their clean-up. The seen place must be
    // written on this path too, and the locks released, although the slide never reached its end.
    Frame();
    EXPECT_EQ(SeenPosition(), place);
    EXPECT_FALSE(Find<CEventSystem>().IsInputLocked());
    EXPECT_FALSE(Pinned().IsLocked());
    // The panel's own growing in, cut short too, ends as it would have: shown at full size.
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_FLOAT_EQ(Panel().Object().FindChild("Content")->Transform().LocalScale().x, 1.0f);
}

TEST_F(CLeagueTableTest, ATableDrawnAnewForTheChapterIsToldOnceWhenThePanelOpens)
{
    std::vector<std::string> tooltips;
    // Subscribed before the first opening, so that a tooltip sent during it is counted.
    Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([&](const OrvaneEngine::CSignalTooltip& signal)
                                                       { tooltips.push_back(signal.Content); });
    Variables().SetVariable(EGlobalVariable::LeagueSeenRefreshPlayersByChapter, true);
    Show();
    // Hiding the panel makes the second Show a real opening. A single tooltip in the end means the
    // first opening used up the flag.
    Panel().SetVisible(false);
    Show();
    EXPECT_EQ(tooltips, std::vector<std::string>{"Tooltip.LeagueRefreshed"});
}

TEST_F(CLeagueTableTest, ThePlaceSeenStartsTheMoveOnlyFromWithinTheTable)
{
    const int place = PlaceOwnPlayerAt(10);
    // Nothing moved since the last look: no slide, no lock.
    SeePosition(place);
    Show();
    EXPECT_EQ(SeenPosition(), place);
    EXPECT_FALSE(Find<CEventSystem>().IsInputLocked());

    // A place from a bigger table, or a damaged save, starts the move from the last row.
    SeePosition(500);
    // The panel must be closed and opened again for the new seen place to be read. Show is not
    // used here because it would run past the start of the slide that is checked next.
    Panel().SetVisible(false);
    Panel().SetVisible(true);
    Frame();
    auto& card = Animator().Object().FindPath("Content/MoveCard")->RequireComponent<CLeagueLeaderboardNormalCard>();
    EXPECT_FLOAT_EQ(card.RectTransform().AnchoredPosition().y, Animator().GetCardPositionByTier(50).y);
    // About forty places are held to 0.8 s of movement, which with the 0.2 s start makes 1.0 s.
    Seconds(1.2f);
    EXPECT_EQ(SeenPosition(), place);
    EXPECT_FALSE(Find<CEventSystem>().IsInputLocked());

    struct SCase
    {
        int Places;
        float Seconds;
    };
    // The slide takes 0.05 s a place up to a limit of 0.8 s, reached at 16 places. A move of 49
    // places, the longest in a table of fifty, would otherwise take 2.45 s.
    for (const auto& [places, seconds] : {SCase{1, 0.05f}, SCase{3, 0.15f}, SCase{16, 0.8f}, SCase{49, 0.8f}})
    {
        EXPECT_FLOAT_EQ(CLeaderboardMoveCardAnimator::MoveDuration(places), seconds) << places << " places";
    }
}

TEST_F(CLeagueTableTest, NicknamesAreDrawnAsTypedNeverReadAsMarkup)
{
    const std::string nickname = "<color=#FF0000>Boss</color><sprite name=\"icons/star\">";
    Own().SetNickName(nickname);
    const int place = PlaceOwnPlayerAt(2);
    SeePosition(place);
    Show();
    auto* row = RowView(place);
    ASSERT_NE(row, nullptr);
    auto& name = row->Object().FindChild("Name")->RequireComponent<CUiText>();
    EXPECT_EQ(name.Text(), nickname);
    // Text gives the string as it was set and ShownText what is drawn, so both must match to show
    // that no tag was taken out. Copying the wide characters into a narrow string is exact here
    // because the nickname is plain ASCII.
    const std::u32string shown = name.ShownText();
    EXPECT_EQ(std::string(shown.begin(), shown.end()), nickname);
    // The pinned copy is a separate card with its own text component, so it needs the same check.
    auto& pinned = Pinned().Object().FindPath("Card/Name")->RequireComponent<CUiText>();
    const std::u32string pinnedShown = pinned.ShownText();
    EXPECT_EQ(std::string(pinnedShown.begin(), pinnedShown.end()), nickname);
}

TEST_F(CLeagueTableTest, ALeagueTheTablesLackShowsAnEmptyTableAndNoRewardsWithoutFailing)
{
    // Capturing starts before the league changes, so warnings from the change itself as well as
    // from the drawing are kept.
    TestSupport::CLogCapture warnings{Platform::ELogSeverity::Warning};
    // PlaceOwnPlayerAt cannot be used in this test, as it needs a player list for the current
    // league.
    Own().SetLeagueId(static_cast<ELeagueRankId>(42));
    Show();
    EXPECT_TRUE(List().Rows().empty());
    EXPECT_EQ(Rows().UsedItems().Size(), 0u);
    EXPECT_FALSE(Pinned().IsVisible());
    EXPECT_TRUE(Find<CLeaguePromotedContent>().CardsInUse().empty());
    EXPECT_FLOAT_EQ(Panel().Object().FindPath("Content/Header/Rewards")->RequireComponent<CCanvasGroup>().Alpha(), 0.0f);
    EXPECT_EQ(Text(Panel().Object(), "Content/Header/Name"), "");
    EXPECT_FALSE(warnings.Lines().empty());
}

TEST_F(CLeagueTableTest, TheTopLeagueHasNoPreviewAndNoRewardsToShow)
{
    Own().SetLeagueId(ELeagueRankId::Godlike);
    Show();
    auto& promoted = Find<CLeaguePromotedContent>();
    EXPECT_TRUE(promoted.CardsInUse().empty());
    // Without cards the block shrinks to 20, against 418 with three of them.
    EXPECT_EQ(promoted.Height(), 20);
    EXPECT_FLOAT_EQ(promoted.Object().FindChild("Caption")->RequireComponent<CCanvasGroup>().Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Panel().Object().FindPath("Content/Header/Rewards")->RequireComponent<CCanvasGroup>().Alpha(), 0.0f);
    EXPECT_EQ(Text(Panel().Object(), "Content/Header/Name"), "Godlike");
}

TEST_F(CLeagueTableTest, ARowCardKeepsItsRowWhenGivenSomethingElseAndThePlayersRowShowsNoFlag)
{
    const int place = PlaceOwnPlayerAt(2);
    SeePosition(place);
    Show();
    auto* player = RowView(place);
    // Picks a neighbour that is not the player, from the first two places so that its card is in
    // view.
    auto* other = RowView(place == 1 ? 2 : 1);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(player->Object().FindChild("Flag")->RequireComponent<CUiImage>().IsEnabled());
    // The flag follows the row's data for an opponent, while on the player's row above it is off
    // regardless.
    EXPECT_EQ(other->Object().FindChild("Flag")->RequireComponent<CUiImage>().IsEnabled(),
              other->Data()->FlagIcon() != ECountryFlagIcon::None);

    const auto before = other->Data();
    TestSupport::CLogCapture errors{Platform::ELogSeverity::Error};
    // A bare base item is not the data type a row card takes. The card must refuse it with a
    // single error and keep the very same data object as before, not an emptied or half-filled
    // one.
    other->Use(std::make_shared<OrvaneEngine::IPooledViewDataItem>());
    EXPECT_EQ(other->Data(), before);
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines().front().find("Invalid data type"), std::string::npos);
    Errors.Clear();
}

TEST_F(CLeagueTableTest, UnderATutorialThePlayersRowShowsAtOnceAndThePlaceSeenStaysAsItWas)
{
    const int place = PlaceOwnPlayerAt(5);
    SeePosition(place + 10);
    // Set before the panel opens, since whether to slide is decided on opening.
    Tutorials.Running = true;
    Panel().SetVisible(true);
    Frame();
    EXPECT_TRUE(List().CanShowPlayerCard());
    EXPECT_FALSE(Find<CEventSystem>().IsInputLocked());
    // A ten-place slide would be over after 0.7 s, so this wait shows that the seen place is left
    // alone and not merely written later.
    Seconds(1.5f);
    EXPECT_EQ(SeenPosition(), place + 10);
}

TEST_F(CLeagueTableTest, TheRewardsPanelFillsItsSlotsInOrderAndShowsItsTitleOnlyForNothing)
{
    Show();
    auto& root = *Panel().Object().FindPath("Content/Header/Rewards/Panel");
    auto& rewards = root.RequireComponent<CRewardsPanel>();
    const auto shown = [&](const std::string& path) { return root.FindPath(path)->ActiveSelf(); };
    using ServerData::CConsumableValueEntity;
    // Any weapon from the table will do; the first one is sure to have a config to find.
    const auto rifle = ServerData::CTagValueEntity::Weapon(Player.Tables.Weapons.Weapons().front().ValueEntity());

    rewards.RepaintRewards({});
    EXPECT_TRUE(shown("NoRewards"));
    EXPECT_FALSE(shown("Slots/Currency1"));
    EXPECT_FALSE(shown("Slots/Weapon"));
    EXPECT_TRUE(rewards.Rewards().empty());

    rewards.RepaintRewards({rifle});
    EXPECT_FALSE(shown("NoRewards"));
    // The weapon has a slot of its own and does not take one from the currencies.
    EXPECT_TRUE(shown("Slots/Weapon"));
    EXPECT_FALSE(shown("Slots/Currency1"));

    // A weapon the weapons table does not know is told, and its slot stays off.
    const auto unknownRifle = static_cast<ServerData::EValueEntity>(5999);
    rewards.RepaintRewards({ServerData::CTagValueEntity::Weapon(unknownRifle)});
    EXPECT_FALSE(shown("Slots/Weapon"));
    EXPECT_EQ(Errors.Count("Cannot find weapon config for"), 1);
    // Emptied so that the check of the error lines further down sees only what the next repaint
    // reports.
    Errors.Clear();
    // A tag that is no weapon, as a no-ads pack's, has no slot: it is passed over without an error.
    rewards.RepaintRewards({ServerData::CTagValueEntity::NoAds(), CConsumableValueEntity::HardCurrency(3)});
    EXPECT_FALSE(shown("Slots/Weapon"));
    // The currency is second in the list yet gets the first slot: a reward that is passed over
    // uses none up.
    EXPECT_TRUE(shown("Slots/Currency1"));
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});

    rewards.RepaintRewards(
        {CConsumableValueEntity::SoftCurrency(100), CConsumableValueEntity::HardCurrency(3), CConsumableValueEntity::Energy(5)});
    // Three currencies and then two, with a null in between, test reuse of the slots. The null is
    // skipped and leaves no gap, so hard currency moves up to the second slot and the third is
    // switched off.
    rewards.RepaintRewards({CConsumableValueEntity::SoftCurrency(2500), nullptr, CConsumableValueEntity::HardCurrency(3)});
    EXPECT_FALSE(shown("Slots/Currency3")) << "the shorter list hides what the longer one used";
    EXPECT_FALSE(shown("Slots/Weapon"));
    const auto active = rewards.Rewards();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0].Get(), &root.FindPath("Slots/Currency1")->RequireComponent<CLeaderboardCurrencyReward>());
    EXPECT_EQ(active[1]->Entity()->Id(), ServerData::EValueEntity::HardCurrency);

    auto& amount = root.FindPath("Slots/Currency1/Amount")->RequireComponent<CUiComponentText>();
    auto countUp = active[0]->PlayAnimation(0.5f, Cts.Token(), 0.25f);
    // The count starts at zero within the call itself, before any frame has run.
    EXPECT_EQ(amount.Text(), "0");
    // The two times passed to the animation add up to 0.75 s, so it has ended by now.
    Seconds(0.8f);
    EXPECT_TRUE(countUp.IsDone());
    // The amount is 2500 from the second repaint and not 100 from the first, so the slot was
    // refilled. It is compared through the formatter because the slot shows the short form.
    EXPECT_EQ(amount.Text(), CValueFormatter::GetValueShort(2500));
}

TEST_F(CLeagueTableTest, ARowsRifleOpensInTheArmoryAndARowWithoutOneOnlySaysSo)
{
    const int place = PlaceOwnPlayerAt(2);
    SeePosition(place);
    Show();
    std::vector<ServerData::EWeaponId> shown;
    int markerRefreshes = 0;
    Player.Bus.Subscribe<CGoToArmoryToShowWeaponSignal>([&](const CGoToArmoryToShowWeaponSignal& signal)
                                                        { shown.push_back(signal.Data().WeaponCfg->Id()); });
    // Counts the refreshes, so the second click below can be shown to do nothing more.
    Player.Bus.AddTaskHandler<CMapTabContentRefreshMarkersTask>([&](const CMapTabContentRefreshMarkersTask&) { ++markerRefreshes; });
    auto* row = RowView(place);
    ASSERT_NE(row, nullptr);
    auto& button = row->Object().FindChild("Weapon")->RequireComponent<CWeaponGotoArmoryButton>();
    SPointerEventData pointer;
    // The handler is called directly and its effects are checked without running a frame, so the
    // signal and the task are both sent within the click.
    button.OnPointerClick(pointer);
    EXPECT_EQ(shown, std::vector<ServerData::EWeaponId>{row->Data()->UsedWeaponId()});
    EXPECT_EQ(markerRefreshes, 1);

    button.SetWeaponId(ServerData::EWeaponId::None);
    button.OnPointerClick(pointer);
    // Both counts stay as the first click left them: without a weapon the button only logs the
    // error and neither goes to the armory nor refreshes the markers.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(markerRefreshes, 1);
    EXPECT_EQ(Errors.Count("WeaponId is None! Cannot go to Armory."), 1);
    Errors.Clear();
}

TEST(CLeaguePlayerCardTest, TheWorldShareReadsOneDecimalBelowTenPercentAndWholePercentsAbove)
{
    struct SCase
    {
        // A share of the whole, where 1.0 stands for 100 percent.
        float Fraction;
        const char* Shown;
    };
    // From 0.1 up the decimal is dropped, and the rest is cut off rather than rounded: 0.456 reads
    // 45, not 46. The float nearest to 0.29 is slightly smaller than 0.29, so cutting the exact
    // product, about 28.999999, would read 28; this case holds the result at 29.
    for (const auto& [fraction, shown] :
         {SCase{0.05f, "5.0"}, SCase{0.1f, "10"}, SCase{0.456f, "45"}, SCase{0.001f, "0.1"}, SCase{0.29f, "29"}, SCase{1.0f, "100"}})
    {
        EXPECT_EQ(CLeagueLeaderboardPlayerCard::FormatGlobalPercent(fraction), shown) << fraction;
    }
}

} // namespace

} // namespace LeagueTableTests
