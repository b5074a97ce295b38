/*
 * Checks the result footers by clicking them as a player would and comparing the booked currency
 * with the multiplier on offer. The first test works on the offer's counter alone; the others let
 * the fixture end a won boss mission, wait until the footer is up and then press its buttons.
 * Remote overrides, declined offers and the ad answer have to be in place before the step that
 * reads them. The fixture's bus handlers log ads, interstitial refreshes and claims into one list,
 * so a test can compare their order.
 */
#include "platform/animation/Animator.h"
#include "platform/core/text/Format.h"
#include "platform/ui/CanvasGroup.h"
#include "data/values/EEntityModificationSource.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentVariant0.h"
#include "game/ui/missionresult/multiplier/MissionSuccessResultFooterContentVariant1.h"
#include "game/ui/missionresult/multiplier/MissionSuccessResultFooterContentVariant2.h"
#include "game/ui/missionresult/multiplier/MissionSuccessResultFooterContentVariant3.h"
#include "game/ui/missionresult/multiplier/MultiplierRewardsViewer.h"
#include "ResultMenuTest.h"

namespace ResultTests
{
namespace
{

TEST_F(CResultMenuTest, TheAdOfferGrowsEveryTwoDeclinesUpToTwoTiersAndAWatchedAdResetsIt)
{
    // A separate object from the fixture's Offer, built on the same player's variables and remote
    // config. No menu is opened here, so no footer touches the counters between the steps.
    CMissionResultDynamicMultiplier offer(Player.Get<CUserGlobalVariables>(), Player.Remote);
    Player.Remote.Overrides[ERemoteConfigKey::MissionResultDynamicMultiplierRewards] = "true";
    struct SStep
    {
        // Declines added since the previous row, not since the start: the running totals are 0, 2,
        // 3, 4 and 9, and the tier rises at 2 and at 4.
        int Skips;
        float Previous;
        float Multiplier;
        // A rise is reported by one refresh. The third row adds a single decline after the rise to
        // 2.5, so the previous and current values are both 2.5 and the flag is down again.
        bool Increased;
    };
    // Two skips before each showing: 2 -> 2.5 -> 3, then it stays at the top tier.
    const SStep steps[] = {
        {0, 2.0f, 2.0f, false}, {2, 2.0f, 2.5f, true}, {1, 2.5f, 2.5f, false}, {1, 2.5f, 3.0f, true}, {5, 3.0f, 3.0f, false}};
    for (const auto& step : steps)
    {
        for (int i = 0; i < step.Skips; ++i)
        {
            offer.RegisterAdSkipped();
        }
        const auto state = offer.RefreshAndGetDisplayState();
        EXPECT_FLOAT_EQ(state.PreviousMultiplier, step.Previous);
        EXPECT_FLOAT_EQ(state.Multiplier, step.Multiplier);
        EXPECT_EQ(state.JustIncreased, step.Increased);
    }
    offer.RegisterAdWatched();
    EXPECT_EQ(offer.GetStoredTier(), 0);
    EXPECT_EQ(offer.GetStoredSkipCount(), 0);
    // Made while the feature is still on. With the switch off the refresh falls back to 2.0 and
    // the stored count reads 0, so this decline cannot help towards a later rise.
    offer.RegisterAdSkipped();
    Player.Remote.Overrides[ERemoteConfigKey::MissionResultDynamicMultiplierRewards] = "false";
    EXPECT_FLOAT_EQ(offer.RefreshAndGetDisplayState().Multiplier, 2.0f);
    EXPECT_EQ(offer.GetStoredSkipCount(), 0);
}

/// The multiplier footers under the single reveal, on a mission that offers the ad multiplier.
class CFooterVariantTest : public CSuccessTest
{
protected:
    CFooterVariantTest()
    {
        Player.Remote.Overrides[ERemoteConfigKey::RewardedAdMultiplierRequiredMission] = "0";
        // The handler takes the place of an ad player: it logs the request and answers at once
        // with AdWatched, which is read when the request arrives, so a test may set it at any time
        // before the click.
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [this](const CPlayAdRequest&, CCancellationToken)
            {
                Steps.push_back("ad");
                return Answer(AdWatched);
            });
        // The refresh is a request and the claim below is a signal, but both write to Steps, which
        // makes their relative order visible.
        Player.Bus.AddTaskHandler<CRefreshInterstitialRequest>([this](const CRefreshInterstitialRequest&) { Steps.push_back("refresh"); });
        Player.Bus.Subscribe<CMissionRewardClaimedSignal>([this](const CMissionRewardClaimedSignal&) { Steps.push_back("claim"); });
    }
    // Sets the footer variant before the mission ends, because the menu picks its footer from the
    // remote config, then returns the shown footer as the type the test expects. Overrides a test
    // needs besides the variant must be set before this call.
    template <class T>
    T& ShowFooter(const char* variant)
    {
        Player.Remote.Overrides[ERemoteConfigKey::MissionRewardMultiplierVariant] = variant;
        EndMission(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Bosses);
        // Long enough for the reveal to run out by itself and bring the footer in, without a skip.
        Seconds(4);
        auto* shown = dynamic_cast<T*>(Success().FooterContent().CurrentVariant());
        EXPECT_TRUE(shown);
        return *shown;
    }
    void GiveGold(int count)
    {
        // The gold goes in as a gain signal on the bus, the way the game announces gains, so the
        // player's own model books it.
        Player.Bus.Send(
            CEntitiesGainedSignal(ServerData::EEntityModificationSource::Test, "test",
                                  ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::HardCurrency, count)));
    }
    /// Puts the pointer's centre at a share of the strip.
    static void PointAt(CRewardMultiplierSlider& slider, float share)
    {
        auto& pointer = slider.Pointer();
        // The position is that of the pointer's left edge, so half its width is taken off. On a
        // strip 1000 wide with a pointer 40 wide, a share of 0.5 gives 500 - 20 = 480. The height
        // is left as it was.
        pointer.SetAnchoredPosition(vec2(share * slider.StripWidth() - pointer.Rect().Size.x / 2, pointer.AnchoredPosition().y));
    }

    // A coroutine of its own with the flag passed by value: the flag is copied into the
    // coroutine's frame, so the task does not depend on the handler lambda that returned it.
    static CTask<CPlayAdResponse> Answer(bool watched) { co_return CPlayAdResponse(watched); }
    // A key without a translation reads as an empty string, so compare against it only for keys
    // that exist.
    std::string Text(const char* key) { return Player.Translation.GetText(key).value_or(""); }

    bool AdWatched = true;
    std::vector<std::string> Steps;
};

TEST_F(CFooterVariantTest, TheStripsZonesGiveTheirMultipliersAndABoundaryBelongsToTheLeftZone)
{
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant1>("1");
    auto& slider = footer.Multiplier().Slider();
    ASSERT_EQ(slider.Panels().size(), 5u);
    EXPECT_TRUE(slider.IsRunning());
    // The sweep is stopped first so that the pointer stays where each case puts it.
    slider.Stop();
    // The zones read 1.5, 2, 3, 2, 1.5 from left to right. The pair 0.3 and 0.301 brackets the
    // first boundary: exactly on it the left zone's 1.5 still counts, just past it the 2 does.
    const std::pair<float, float> cases[] = {{0.1f, 1.5f}, {0.3f, 1.5f}, {0.301f, 2.0f}, {0.5f, 3.0f}, {0.7f, 2.0f}, {0.98f, 1.5f}};
    for (const auto& [share, multiplier] : cases)
    {
        PointAt(slider, share);
        EXPECT_FLOAT_EQ(slider.GetCurrentMultiplier(), multiplier) << share;
    }
}

TEST_F(CFooterVariantTest, TheRewardsLineRoundsHalvesUpAndShowsHeadshotsOnTheirOwnLine)
{
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant1>("1");
    auto& viewer = footer.Multiplier().Slider().RewardsViewer();
    // Headshots are no currency, so they come in with the entity None and land on the line named
    // Heads. No soft reward is passed, which is why the Soft line must be hidden.
    viewer.SetRewards({{ServerData::EValueEntity::HardCurrency, "G", 5}, {ServerData::EValueEntity::None, "H", 3}});
    viewer.Repaint(1.5f);
    auto text = [&viewer](const char* name) { return viewer.Object().FindChild(name)->GetComponent<CUiComponentText>()->Text(); };
    // 5 x 1.5 = 7.5, shown as 8. Truncation would give 7.
    EXPECT_EQ(text("Hard"), "G 8");
    EXPECT_TRUE(viewer.Object().FindChild("Heads")->ActiveSelf());
    EXPECT_FALSE(viewer.Object().FindChild("Soft")->ActiveSelf());
    viewer.Repaint(2.0f);
    EXPECT_EQ(text("Heads"), "H 6");
}

TEST_F(CFooterVariantTest, AWatchedAdMultipliesByTheZoneWhereThePressStoppedThePointer)
{
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant1>("1");
    auto& slider = footer.Multiplier().Slider();
    // The slider is still sweeping, so no frame may run between placing the pointer and the click,
    // or the press would stop it somewhere else.
    PointAt(slider, 0.5f);
    const int soft = Soft();
    Click(footer.Multiplier().VideoButton());
    EXPECT_FALSE(slider.IsRunning());
    // The middle zone is worth 3, and the fixture's mission pays 120 soft: 120 x 3 = 360.
    EXPECT_EQ(Soft(), soft + 360);
    EXPECT_TRUE(slider.Panels()[2]->IsPulsing());
    // The strip stays up while the picked zone pulses, then the game goes on to the main menu.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(footer.Object().GetComponent<CCanvasGroup>()->Alpha(), 1.0f);
    Seconds(0.8f);
    // 2.7 seconds after the click. Comparing the whole list also proves that the menu was loaded
    // once and not twice.
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});
}

TEST_F(CFooterVariantTest, TwoDeclinedOffersRaiseTheNextWhichCountsUpOnceTheFooterIsIn)
{
    Player.Remote.Overrides[ERemoteConfigKey::MissionResultDynamicMultiplierRewards] = "true";
    // The container binds this very Offer, so the footer sees these declines. They must come
    // before the footer shows, as it refreshes the offer then.
    Offer.RegisterAdSkipped();
    Offer.RegisterAdSkipped();
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant0>("0");
    EXPECT_TRUE(footer.MultiplierState().JustIncreased);
    EXPECT_TRUE(footer.HasTierVisuals());
    auto percent = [&footer] { return footer.Object().FindPath("Video/Percent")->GetComponent<CUiComponentText>()->Text(); };
    auto alpha = [&footer](const char* path) { return footer.Object().FindPath(path)->GetComponent<CCanvasGroup>()->Alpha(); };
    auto& animator = *footer.Object().FindPath("Video")->GetComponent<CAnimator>();
    // By the time the footer is in and the count-up is over, the rare tier's loop stands with its rays.
    Seconds(2);
    // The multiplier 2.5 is written as a percentage. Only the start is compared, since more text
    // may follow the number.
    EXPECT_EQ(percent().substr(0, 4), "250%");
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_TRUE(animator.CurrentStateInfo(0).IsName(CMissionSuccessResultFooterContentVariant0::RareLoopStateName));
    EXPECT_EQ(alpha("Video/Rays"), 1);
    EXPECT_EQ(alpha("Video/Lightning"), 0);
    // The offer's word is in capitals like every other button's.
    EXPECT_EQ(footer.Object()
                      .FindPath("Video/Offer/WatchAd/Price")
                      ->GetComponent<CUiComponentText>()
                      ->Text()
                      .find(ToUpper(Text("General.Reward"))) != std::string::npos,
              true);
    const int soft = Soft();
    Click(*footer.Object().FindPath("Video/Offer/WatchAd")->GetComponent<CUiButton>());
    // 120 soft x 2.5 = 300. The watched ad then puts the offer back to tier 0.
    EXPECT_EQ(Soft(), soft + 300);
    EXPECT_EQ(Offer.GetStoredTier(), 0);
    // Hidden with the screen, the footer drops its effects.
    footer.Hide();
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_EQ(alpha("Video/Rays"), 0);
}

TEST_F(CFooterVariantTest, InTheLateLabelLayoutTheMissOutButtonWaitsForItsLabel)
{
    Player.Remote.Overrides[ERemoteConfigKey::UxButtonLayoutVariant] = "1";
    Player.Remote.Overrides[ERemoteConfigKey::MissionRewardMultiplierVariant] = "0";
    // Ended by hand and not through ShowFooter, whose four seconds would run past the moment this
    // test looks at.
    EndMission(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Bosses);
    Seconds(0.3f);
    // A skip shows the footer at once; its miss-out button is still closed for a second and a half.
    Click(*Success().Object().FindChild("Backdrop")->GetComponent<CUiButton>());
    Frame();
    auto& button = *Success().Object().FindPath("Footer/Variant0/Video/Continue")->GetComponent<CUiButton>();
    // 1.2 seconds after the skip is inside the wait of a second and a half; the half second added
    // below makes 1.7 and passes it.
    Seconds(1.2f);
    EXPECT_FALSE(button.IsInteractable());
    Seconds(0.5f);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(CFooterVariantTest, AnAbandonedAdMultipliesNothingAndContinueStillPaysOnce)
{
    AdWatched = false;
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant3>("3");
    const int soft = Soft();
    Click(footer.Multiplier().VideoButton());
    EXPECT_FALSE(footer.Multiplier().Slider().IsRunning());
    EXPECT_EQ(Soft(), soft);
    // An unwatched ad must leave the reward unclaimed, or the continue button would have nothing
    // left to pay.
    EXPECT_TRUE(Success().MissionRewardHandler().HasUnclaimedReward());
    Click(footer.ContinueButton());
    Click(footer.ContinueButton());
    // Two presses pay the plain 120 once: the second finds the reward already claimed.
    EXPECT_EQ(Soft(), soft + 120);
}

TEST_F(CFooterVariantTest, TheGoldButtonRefreshesTheInterstitialBeforeItClaimsTheOffer)
{
    Player.Remote.Overrides[ERemoteConfigKey::RewardedAdMultiplierOnMissionEnd] = "3";
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant2>("2");
    auto text = [&footer](const char* path) { return footer.Object().FindPath(path)->GetComponent<CUiComponentText>()->Text(); };
    // The button offers the gold multiplier of 3 set above, while the separate percent label shows
    // the ad offer's base of 2.
    EXPECT_EQ(text("WatchAd/Label"), ToUpper("300% " + Text("General.Reward")));
    EXPECT_EQ(text("Percent"), "200% " + Text("General.Rewards"));
    // The press needs gold in hand. Without it the purchase fails and opens the golden pack offer,
    // as the last test here shows.
    GiveGold(50);
    const int soft = Soft();
    Click(*footer.PriceButton().Object().GetComponent<CUiButton>());
    EXPECT_EQ(Soft(), soft + 360);
    // The whole list is compared, so this also proves that paying with gold requests no ad.
    EXPECT_EQ(Steps, (std::vector<std::string>{"refresh", "claim"}));
    EXPECT_FALSE(Success().MissionRewardHandler().HasUnclaimedReward());
}

TEST_F(CFooterVariantTest, AGoldPressWithoutTheGoldLeavesThePointerSweeping)
{
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant3>("3");
    const int soft = Soft();
    // The counter is shared and captured by value because the subscription sits on the fixture's
    // bus, which outlives this test's local variables.
    auto goldPacks = std::make_shared<int>(0);
    Player.Bus.Subscribe<CTryOpenGoldenPackMenuSignal>([goldPacks](const CTryOpenGoldenPackMenuSignal&) { ++*goldPacks; });
    ASSERT_TRUE(footer.Multiplier().PriceButton());
    Click(*footer.Multiplier().PriceButton()->Object().GetComponent<CUiButton>());
    // A failed purchase must not stop the strip, as the player can still choose a zone for the ad.
    EXPECT_TRUE(footer.Multiplier().Slider().IsRunning());
    EXPECT_EQ(Soft(), soft);
    // A gold shortage offers the golden pack (or, when the store has none, says that gold is short).
    EXPECT_EQ(*goldPacks, 1);
}

} // namespace
} // namespace ResultTests
