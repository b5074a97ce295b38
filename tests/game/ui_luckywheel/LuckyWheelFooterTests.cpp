/*
 * Checks the wheel's footer in two settings: alone on a canvas, where the tests call the menu's
 * hooks by hand, and inside the whole wheel menu, where taps, gold and adverts take effect. Alone,
 * Open writes the remote variants and the boosted-spin count before it reports the opening,
 * RepaintButtons switches between the normal wheel's buttons (true) and the boosted wheel's
 * (false), and OnMenuCloseEnd ends the visit. In the menu, SpinTheNormalWheel plays the first spin
 * and leaves the paid offer on screen, and a bus handler answers advert requests after half a
 * second. Both fixtures drive time themselves, so a fade or a wait moves on only while frames run.
 */
#include "game/ui/luckywheel/LuckyWheelFooter.h"

#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/UiText.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/EValueEntity.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/luckywheel/LuckyWheelMenu.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace LuckyWheelTests
{
namespace
{

using namespace GameUiTests;

/// The shipped footer on a canvas, told of its menu's opening as the wheel's menu tells it.
class CLuckyWheelFooterTest : public CGameUiTest
{
protected:
    CLuckyWheelFooterTest()
    {
        LoadScene("[]", R"(
  - name: Wheel
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - include: luckywheel/lucky_wheel_footer
)");
    }

    // boostedSpins is how many boosted spins the player has already had: in variant 1 a count of 1
    // still leaves a free one and 2 does not. OnMenuOpenStart comes last, since the count, the row
    // and the miss text are expected to follow these settings as soon as it returns.
    void Open(int wheelVariant, int claimWithHcVariant, int boostedSpins, bool goldEnabled = true)
    {
        Player.Remote.Overrides[ERemoteConfigKey::LuckyWheelsVariant] = std::to_string(wheelVariant);
        Player.Remote.Overrides[ERemoteConfigKey::LuckyWheelsClaimWithHcVariant] = std::to_string(claimWithHcVariant);
        Player.Remote.Overrides[ERemoteConfigKey::LuckyWheelsClaimWithHcEnabled] = goldEnabled ? "true" : "false";
        User->GlobalVariables().SetVariable(ServerData::EGlobalVariable::LuckyWheelCountBoostedSpins, boostedSpins);
        Footer().OnMenuOpenStart();
    }

    CLuckyWheelFooter& Footer() { return Find<CLuckyWheelFooter>(); }
    // The path has to exist below the footer, as the result is dereferenced at once.
    CObject& Part(const std::string& path) { return *Footer().Object().FindPath(path); }
    float GroupAlpha(const std::string& path) { return Part(path).RequireComponent<CCanvasGroup>().Alpha(); }
    // Both halves are required: a group still fading, or one fully drawn that takes no taps,
    // counts as not shown.
    bool GroupShown(const std::string& path)
    {
        const auto& group = Part(path).RequireComponent<CCanvasGroup>();
        return group.Alpha() == 1 && group.Interactable();
    }
    std::string Text(const std::string& path) { return Part(path).RequireComponent<CUiComponentText>().Text(); }
    /// A key's English text, as the footer writes it.
    std::string En(const char* key) { return Resolve<ITranslation>().GetText(key).value_or(key); }
    // For labels written in capitals. A key without a translation is compared as the key itself in
    // capitals, because En falls back to it.
    std::string Caps(const char* key) { return ToUpper(En(key)); }
    // The first active row in this order wins, so "Variant" is reported only with the other two
    // inactive.
    std::string ActiveRow()
    {
        for (const char* row : {"VideoOnly", "VideoWithGold", "Variant"})
        {
            if (Part(std::string("Premium/") + row).ActiveSelf())
            {
                return row;
            }
        }
        return "none";
    }
    // The miss button's reveal is read from its label's text colour, not from a canvas group.
    float MissAlpha() { return Part("Premium/Miss/Label").RequireComponent<CUiText>().Color().a; }
};

TEST_F(CLuckyWheelFooterTest, EachVariantShowsItsButtonsForTheNormalAndTheBoostedWheel)
{
    // The settings for one visit, then what the footer has to show. A null FreeText means that the
    // boosted spin has to be paid for, so the premium group is expected in place of the free one.
    struct SCase
    {
        const char* Name;
        int WheelVariant;
        int ClaimWithHc;
        bool GoldEnabled;
        int BoostedSpins;
        // CountSpins straight after opening: 1 if the visit starts on the boosted wheel, as in
        // variant 3, otherwise 0.
        int FirstCount;
        // After the normal spin: the free button's text, or the premium row.
        const char* FreeText;
        // Expected even where the boosted spin is free, because the row is picked at opening
        // whether or not its group is shown.
        const char* Row;
        const char* MissText;
    };
    // The first two rows differ in the boosted count alone, 1 against 2, and so fix where the free
    // spins end. The third and fourth change one setting of the second row each: gold off leaves
    // the advert, and the other claim variant brings its own row and miss text.
    const SCase cases[] = {
        {"first boosted spins are free", 1, 0, true, 1, 0, "Button.FreeSpin", "VideoWithGold", "Button.Skip"},
        {"variant 1 later pays with an advert or gold", 1, 0, true, 2, 0, nullptr, "VideoWithGold", "Button.Skip"},
        {"without gold only the advert", 1, 0, false, 2, 0, nullptr, "VideoOnly", "Button.Skip"},
        {"the late miss button's layout", 1, 1, true, 2, 0, nullptr, "Variant", "Button.MissOut"},
        {"the preview spins for free", 2, 0, true, 5, 0, "Button.Spin", "VideoWithGold", "Button.LoseIt"},
        {"the preview opens on the boosted wheel", 3, 0, true, 5, 1, "Button.Spin", "VideoWithGold", "Button.LoseIt"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Open takes the count before the gold switch, the reverse of the struct's order.
        Open(c.WheelVariant, c.ClaimWithHc, c.BoostedSpins, c.GoldEnabled);
        EXPECT_EQ(Footer().CountSpins(), c.FirstCount);
        EXPECT_EQ(ActiveRow(), c.Row);
        EXPECT_EQ(Text("Premium/Miss/Label"), Caps(c.MissText));
        // The normal wheel's buttons: free in each of the cases, whatever the boosted wheel will
        // ask.
        Footer().RepaintButtons(true);
        EXPECT_TRUE(GroupShown("Free"));
        EXPECT_FALSE(GroupShown("Premium"));
        EXPECT_EQ(Text("Free/Pulse/Spin/Label"), Caps("Button.Spin"));

        Footer().RepaintButtons(false);
        Frame();
        ExpectTextsFit(Footer().Object());
        EXPECT_EQ(GroupShown("Free"), c.FreeText != nullptr);
        // The offer's advert pulses for attention in the row that shows it.
        if (!c.FreeText)
        {
            const std::string video = std::string("Premium/") + c.Row + "/Video";
            EXPECT_TRUE(Part(video).RequireComponent<CTweener>().IsRunning()) << video;
        }
        EXPECT_EQ(GroupShown("Premium"), c.FreeText == nullptr);
        if (c.FreeText)
        {
            EXPECT_EQ(Text("Free/Pulse/Spin/Label"), Caps(c.FreeText));
        }
        // One footer serves the whole table, so this visit has to end before the next Open.
        Footer().OnMenuCloseEnd();
    }
}

TEST_F(CLuckyWheelFooterTest, TheLateMissButtonFadesInAfterASecondAndTakesTapsOnlyOnceFullyShown)
{
    // Variant 1 with two boosted spins behind it has to be paid for, and claim variant 1 picks the
    // layout whose miss button comes late.
    Open(1, 1, 2);
    EXPECT_EQ(MissAlpha(), 0.0f);
    EXPECT_FALSE(Footer().IsMissButtonClickable());
    // The reveal is timed from this repaint, not from the opening.
    Footer().RepaintButtons(false);
    // Real time, as the wheel's menu may stand over a stopped clock.
    Player.Scheduler.SetTimeScale(0);
    // Counted from the repaint, the three waits end at 0.9 s (hidden), 1.25 s (part-way) and 1.6 s
    // (fully shown).
    Seconds(0.9f);
    EXPECT_EQ(MissAlpha(), 0.0f);
    Seconds(0.35f);
    EXPECT_GT(MissAlpha(), 0.0f);
    EXPECT_LT(MissAlpha(), 1.0f);
    // Half visible is not enough: a tap meant for the offer must not hit a button that is just
    // appearing.
    EXPECT_FALSE(Footer().IsMissButtonClickable());
    Seconds(0.35f);
    EXPECT_EQ(MissAlpha(), 1.0f);
    EXPECT_TRUE(Footer().IsMissButtonClickable());
    Player.Scheduler.SetTimeScale(1);

    // Closing the menu mid-way cancels the reveal: the next visit starts hidden again.
    Footer().OnMenuCloseEnd();
    Open(1, 1, 2);
    Footer().RepaintButtons(false);
    // Past the one-second delay and short of the full fade, so the close lands in the middle of
    // the reveal.
    Seconds(1.2f);
    Footer().OnMenuCloseEnd();
    Open(1, 1, 2);
    // No boosted repaint in this visit. A reveal left over from the last one would be 2.2 s old by
    // now and fully visible.
    Seconds(1);
    EXPECT_EQ(MissAlpha(), 0.0f);
    EXPECT_FALSE(Footer().IsMissButtonClickable());
}

TEST_F(CLuckyWheelFooterTest, ThePreviewsClaimChoiceCanAlwaysBeLeftByTheMissButton)
{
    // In the preview variants the boosted wheel turns for free and only its claim costs; the menu refuses the back
    // key, so the miss button must come in every layout, the late one too.
    for (const int claimWithHc : {0, 1})
    {
        for (const int wheelVariant : {2, 3})
        {
            SCOPED_TRACE(std::to_string(wheelVariant) + "/" + std::to_string(claimWithHc));
            Open(wheelVariant, claimWithHc, 5);
            Footer().RepaintButtons(false);
            EXPECT_TRUE(GroupShown("Free"));
            // Leaves the footer as a spin does, at HiddenY with zero alpha, so that the next call
            // has to bring it back by itself.
            Footer().OnHideAnimationInterrupted();
            Footer().ShowPremiumContentAfterSpin();
            EXPECT_TRUE(Part("Claim").ActiveSelf());
            EXPECT_FALSE(GroupShown("Free"));
            // The alpha is left to the check after the wait, as the group may still be fading in.
            EXPECT_TRUE(Part("Premium").RequireComponent<CCanvasGroup>().Interactable());
            // Only the ending is compared, so what stands before the word is left open. The text
            // is checked in this row even when another one is active.
            EXPECT_TRUE(Text("Premium/VideoOnly/Video/Price").ends_with(En("Button.Claim"))) << Text("Premium/VideoOnly/Video/Price");
            // Long enough for the late layout's reveal, which ends within 1.6 s.
            Seconds(1.6f);
            // Back at its place, whatever the spin's hiding left.
            EXPECT_EQ(Footer().RectTransform().AnchoredPosition().y, 0.0f);
            EXPECT_EQ(Text("Premium/VideoWithGold/Gold/Action"), Caps("Kit.Claim"));
            EXPECT_EQ(GroupAlpha("Premium"), 1.0f);
            EXPECT_EQ(Footer().CanvasGroup().Alpha(), 1.0f);
            EXPECT_EQ(MissAlpha(), 1.0f);
            EXPECT_TRUE(Footer().IsMissButtonClickable());
            Footer().OnMenuCloseEnd();
            // The claim part belongs to a finished preview spin and must not be left over for the
            // next visit, which starts in the next round of the loop.
            EXPECT_FALSE(Part("Claim").ActiveSelf());
        }
    }
}

TEST_F(CLuckyWheelFooterTest, TheShowAndHideTasksSlideTheFooterAndAnInterruptionSetsTheirEnd)
{
    auto& rect = Footer().RectTransform();
    CCancellationSource cts;
    auto show = WhenAll(Footer().PlayShowAnimationTasks(cts.Token()));
    // Checked before a frame has run: the tasks put the footer at its starting place as soon as
    // they are made, so it cannot flash at its resting place first.
    EXPECT_EQ(rect.AnchoredPosition().y, CLuckyWheelFooter::HiddenY);
    EXPECT_EQ(Footer().CanvasGroup().Alpha(), 0.0f);
    Seconds(0.3f);
    EXPECT_TRUE(show.IsDone());
    EXPECT_EQ(rect.AnchoredPosition().y, 0.0f);
    EXPECT_EQ(Footer().CanvasGroup().Alpha(), 1.0f);

    auto hide = WhenAll(Footer().PlayHideAnimationTasks(cts.Token()));
    Seconds(0.1f);
    // Stopped 0.1 s into the hide. The task ends without a further frame, and the final place and
    // alpha are then up to OnHideAnimationInterrupted.
    cts.Cancel();
    EXPECT_TRUE(hide.IsDone());
    Footer().OnHideAnimationInterrupted();
    EXPECT_EQ(rect.AnchoredPosition().y, CLuckyWheelFooter::HiddenY);
    EXPECT_EQ(Footer().CanvasGroup().Alpha(), 0.0f);
    // The counterpart for the show: from the hidden state straight to y 0 and alpha 1, with no
    // frame between.
    Footer().OnShowAnimationInterrupted();
    EXPECT_EQ(rect.AnchoredPosition().y, 0.0f);
    EXPECT_EQ(Footer().CanvasGroup().Alpha(), 1.0f);
}

/// The shipped wheel before the first chapter's seventh mission, on a player past their two free boosted spins.
class CLuckyWheelFooterInMenuTest : public CGameUiTest
{
protected:
    CLuckyWheelFooterInMenuTest()
    {
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/luckywheel/sprites"), "luckywheel/");
        LoadMenuScene({{EMenuId::LuckyWheelMenu, "luckywheel/lucky_wheel_menu"}});
        User->GlobalVariables().SetVariable(ServerData::EGlobalVariable::LuckyWheelCountBoostedSpins, 5);
        // Past the wheel's scripted prizes, so every spin is drawn.
        User->GlobalVariables().SetVariable(ServerData::EGlobalVariable::LuckyWheelCountFreeSpins, 10);
        // 200 gold, enough for the 50 that a boosted spin costs.
        Player.Bus.Send(
            CEntitiesGainedSignal(EEntityModificationSource::None, "test", ServerData::CConsumableValueEntity::HardCurrency(200)));
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [this](const CPlayAdRequest& request, CCancellationToken)
            {
                // Noted before the answer is known, so a failed advert counts as well.
                // AdvertSucceeds is read at the request, so a test sets it before the tap.
                Adverts.push_back(request.Placement);
                return AnswerAdvert(AdvertSucceeds);
            });
    }

    // The flag comes in by value and lives in the coroutine's frame, so changing AdvertSucceeds
    // during the wait does not alter an answer under way. The half second leaves room for further
    // taps while the advert plays.
    static CTask<CPlayAdResponse> AnswerAdvert(bool success)
    {
        co_await DelayUnscaled(0.5);
        co_return CPlayAdResponse(success);
    }

    /// Opens the wheel, spins the normal wheel by its button and waits for the boosted wheel's offer.
    CLuckyWheelMenu& SpinTheNormalWheel()
    {
        const auto* chapter = Campaign.GetChapter(ServerData::EChapterId::Chapter1);
        const auto& missions = chapter->GetCampaignMissions(0);
        // Index counts from 0, so 6 is the seventh mission.
        const auto* seventh = *std::ranges::find_if(missions, [](const auto* mission) { return mission->Index() == 6; });
        EXPECT_TRUE(Resolve<CLuckyWheelMenuTrigger>().TryOpenMenu(*chapter, *seventh));
        Seconds(1);
        auto& menu = Find<CLuckyWheelMenu>();
        // A tap at the button's place in the window, so the button has to be reachable as well as
        // present.
        Tap(WindowCentre(*Footer().Object().FindPath("Free/Pulse/Spin")));
        // Up to 720 frames, or 12 s at 60 frames a second, and no longer than the spin takes to be
        // counted.
        for (int i = 0; i < 60 * 12 && menu.CountSpins() < 1; ++i)
        {
            Frame();
        }
        // Gives the wheel time to stop, book its prize and bring up the boosted wheel's offer.
        Seconds(8);
        EXPECT_EQ(menu.CountSpins(), 1);
        EXPECT_TRUE(Footer().Object().FindPath("Premium")->RequireComponent<CCanvasGroup>().Interactable());
        ExpectTextsFit(Footer().Object());
        return menu;
    }

    CLuckyWheelFooter& Footer() { return Find<CLuckyWheelFooter>(); }
    CUiBuyButton& Buy(const std::string& path) { return Footer().Object().FindPath(path)->RequireComponent<CUiBuyButton>(); }

    // Owns the chapter and the mission handed to the trigger by reference, so it lives as long as
    // the fixture.
    const ServerData::CCampaignConfig Campaign;
    std::vector<ServerData::EAdPlacement> Adverts;
    bool AdvertSucceeds = true;
};

TEST_F(CLuckyWheelFooterInMenuTest, ADoubleTapOnGoldPaysOnceForOneBoostedSpin)
{
    auto& menu = SpinTheNormalWheel();
    // Read after the normal spin, so the difference below holds the boosted spin's price alone.
    const int gold = Player.Count(ServerData::EValueEntity::HardCurrency);
    // Two clicks without a frame between them: the first has to lock the offer before it returns.
    // The advert button, tried a frame later, has to be locked too.
    Buy("Premium/VideoWithGold/Gold").OnClick();
    Buy("Premium/VideoWithGold/Gold").OnClick();
    Frame();
    Buy("Premium/VideoWithGold/Video").OnClick();
    Seconds(1);
    EXPECT_EQ(Player.Count(ServerData::EValueEntity::HardCurrency), gold - 50);
    EXPECT_TRUE(Adverts.empty());
    // One normal spin and one boosted one.
    EXPECT_EQ(menu.CountSpins(), 2);
}

TEST_F(CLuckyWheelFooterInMenuTest, AnAdvertThatFailsSpinsNothingAndOneThatPlaysSpinsOnce)
{
    auto& menu = SpinTheNormalWheel();
    AdvertSucceeds = false;
    Buy("Premium/VideoWithGold/Video").OnClick();
    // Outlasts the advert's half second, so the failed answer has arrived and the offer can be
    // used again.
    Seconds(1);
    EXPECT_EQ(Adverts, std::vector{ServerData::EAdPlacement::LuckyWheel});
    EXPECT_EQ(menu.CountSpins(), 1);

    AdvertSucceeds = true;
    const int gold = Player.Count(ServerData::EValueEntity::HardCurrency);
    Buy("Premium/VideoWithGold/Video").OnClick();
    Buy("Premium/VideoWithGold/Video").OnClick();
    Seconds(0.2f);
    // 0.2 s into the advert, 0.3 s before its answer: gold must not buy the spin that the advert
    // is about to give.
    Buy("Premium/VideoWithGold/Gold").OnClick();
    Seconds(1);
    // The failed advert and the one that played; the second of the two quick taps asked for none.
    EXPECT_EQ(Adverts.size(), 2u);
    EXPECT_EQ(menu.CountSpins(), 2);
    EXPECT_EQ(Player.Count(ServerData::EValueEntity::HardCurrency), gold);
}

} // namespace
} // namespace LuckyWheelTests
