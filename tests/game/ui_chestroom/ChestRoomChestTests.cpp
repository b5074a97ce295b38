/*
 * Drives three shipped chests through their manager: multiplier ribbons, the reveal of a prize,
 * shakes and pulses, taps and the entrance. Game time is stopped for the whole fixture, so
 * whatever moves here moves on real time. Most tests start a change, step to a moment inside it,
 * then let it finish, cancel it or cut it with a reset, and check the pose, labels and alphas it
 * leaves behind. ResetChests locks the chests again and puts their ribbons and poses in place at
 * once, which is why tests use it between their parts.
 */
#include "game/ui/chestroom/ChestRoomChest.h"

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/widgets/Tweener.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/ui/chestroom/ChestRoomChestVisuals.h"
#include "game/ui/chestroom/ChestRoomChestsManager.h"
#include "support/game/GameUiTest.h"
#include "ChestRoomKeyTestSupport.h"

namespace ChestRoomTests
{
namespace
{

using namespace GameUiTests;
using ServerData::CConsumableValueEntity;
using ServerData::CTagValueEntity;
using ServerData::EValueEntity;

/// Three shipped chests in a row under a chests manager, with time stopped as under the result screen: the chests run
/// on real time.
class CChestRoomChestTest : public CGameUiTest
{
protected:
    // The order counts: the sprites go in before the scene that uses them is loaded, and the
    // chests are initialised and given their click handlers before ResetChests(1) brings them to a
    // known start, locked and at x1.
    CChestRoomChestTest()
    {
        AddChestSprites(Ui.Sprites());
        LoadScene("[]", R"(
  - name: Room
    components:
      - {type: CRectTransform}
      - {type: CCanvas}
      - {type: CCanvasScaler}
      - type: CChestRoomChestsManager
        fields: {chests: ["Room/First#CChestRoomChest", "Room/Second#CChestRoomChest", "Room/Third#CChestRoomChest"]}
    children:
      - include: chestroom/chest
        name: First
        set: {".#CRectTransform": {anchoredPosition: [-340, 0]}}
      - include: chestroom/chest
        name: Second
        set: {".#CRectTransform": {anchoredPosition: [0, 0]}}
      - include: chestroom/chest
        name: Third
        set: {".#CRectTransform": {anchoredPosition: [340, 0]}}
)");
        Player.Scheduler.SetTimeScale(0);
        for (const auto& chest : Manager().Chests())
        {
            chest->Initialize();
            // Clicks keeps plain pointers in the order of the taps; the scene owns the chests, so
            // the pointers are for comparing within a test.
            chest->Clicked().Subscribe([this](const CRef<CChestRoomChest>& clicked) { Clicks.push_back(clicked.Get()); });
        }
        Manager().ResetChests(1);
        Frame();
    }
    // The time scale is set back to 1, so the stopped time does not outlast the fixture.
    ~CChestRoomChestTest() override { Player.Scheduler.SetTimeScale(1); }

    CChestRoomChestsManager& Manager() { return Find<CChestRoomChestsManager>(); }
    CChestRoomChest& Chest(int index = 0) { return *Manager().Chests()[static_cast<std::size_t>(index)]; }
    CObject& Part(const std::string& path, int index = 0) { return *Chest(index).Object().FindPath(path); }
    std::string Label(int index = 0)
    {
        return Part("Appear/Shake/Closed/RibbonMask/Ribbon/Multiplier", index).RequireComponent<CUiText>().Text();
    }
    std::string Count() { return Part("Appear/Shake/Opened/CountTab/Count").RequireComponent<CUiText>().Text(); }
    // The ribbon is hidden and shown by the left padding of its mask: 300 hides it, 0 shows it
    // whole, and values between mean it is sliding.
    float Padding(int index = 0) { return Part("Appear/Shake/Closed/RibbonMask", index).RequireComponent<CUiMask>().PaddingLeft(); }
    float RibbonScale() { return Part("Appear/Shake/Closed/RibbonMask/Ribbon").Transform().LocalScale().x; }
    // Compared with exactly 1, so a half-faded side counts as not shown.
    bool ClosedShown() { return Part("Appear/Shake/Closed").RequireComponent<CCanvasGroup>().Alpha() == 1; }
    bool OpenedShown() { return Part("Appear/Shake/Opened").RequireComponent<CCanvasGroup>().Alpha() == 1; }
    float Alpha(const std::string& path) { return Part(path).RequireComponent<CUiImage>().Color().a; }
    CTransform& Shake() { return Part("Appear/Shake").Transform(); }

    // Static and open to other code in need of the same atlas; the key sprites come from the
    // shared helper.
    static void AddChestSprites(CSpriteAtlas& atlas)
    {
        AddKeySprites(atlas);
        for (const char* sprite : {"chest_closed", "chest_open", "chest_glow", "key_side", "key_front", "ribbon", "count_tab"})
        {
            TestSupport::AddSpriteFile(atlas, std::string("chestroom/") + sprite,
                                       TestSupport::ContentFolder() + "/layouts/chestroom/sprites/" + sprite + ".svg");
        }
    }

    std::vector<CChestRoomChest*> Clicks;

    /// Ribbons at x3 and x10 and a reveal, drawn half-way and at the end.
    void ShowRibbonsAndAReveal();
};

TEST_F(CChestRoomChestTest, TheRibbonShowsFromX3CountsUpBetweenHigherMultipliersAndOpenedChestsKeepTheirLabel)
{
    EXPECT_EQ(Label(), "x1 VALUE");
    EXPECT_EQ(Padding(), 300.0f) << "hidden at x1";

    // Shown or hidden: the label takes the new value at once and the ribbon slides, with no count-up.
    Manager().SetMultiplier(3);
    EXPECT_EQ(Label(), "x3 VALUE");
    // 0.1 s lands inside the slide and the further 0.2 s ends it. The scale of 1 in between shows
    // that a ribbon sliding in does not punch.
    Seconds(0.1f);
    EXPECT_GT(Padding(), 0.0f);
    EXPECT_LT(Padding(), 300.0f);
    EXPECT_FLOAT_EQ(RibbonScale(), 1.0f);
    Seconds(0.2f);
    EXPECT_EQ(Padding(), 0.0f);

    // Both shown: the label counts through the values between while the ribbon punches, then settles.
    Manager().SetMultiplier(5);
    EXPECT_EQ(Label(), "x3 VALUE");
    Seconds(0.12f);
    EXPECT_GT(RibbonScale(), 1.1f);
    // The label has already moved on to x4 by now, so the list starts there; a new entry is added
    // when the text changes. Going from x3 to x5 it therefore ends as x4, x5.
    std::vector<std::string> seen{Label()};
    for (int frame = 0; frame < 40; ++frame)
    {
        Frame();
        if (seen.back() != Label())
        {
            seen.push_back(Label());
        }
    }
    EXPECT_EQ(seen.front(), "x4 VALUE");
    EXPECT_EQ(seen.back(), "x5 VALUE");
    EXPECT_FLOAT_EQ(RibbonScale(), 1.0f);

    // The same value starts nothing.
    Manager().SetMultiplier(5);
    Frame();
    EXPECT_FLOAT_EQ(RibbonScale(), 1.0f);

    // An opened chest keeps what it showed; the locked one hides its ribbon again at x1.
    Manager().UnlockChestAsync(Manager().Chests()[0], CConsumableValueEntity::SoftCurrency(50), CCancellationToken::None()).Forget();
    Manager().SetMultiplier(1);
    Seconds(0.3f);
    EXPECT_EQ(Label(0), "x5 VALUE");
    EXPECT_EQ(Padding(0), 0.0f);
    EXPECT_EQ(Label(1), "x1 VALUE");
    EXPECT_EQ(Padding(1), 300.0f);
    EXPECT_EQ(Chest(1).DisplayedMultiplier(), 1);
}

TEST_F(CChestRoomChestTest, ANewerMultiplierCutsARunningChangeShortAndAResetPutsTheRibbonInPlaceAtOnce)
{
    Manager().SetMultiplier(3);
    Seconds(0.3f);
    Manager().SetMultiplier(7);
    // 0.1 s is inside the punch from x3 to x7. The next call must bring the scale back to 1 at
    // once, or the new punch would start from a swollen ribbon.
    Seconds(0.1f);
    Manager().SetMultiplier(10);
    EXPECT_FLOAT_EQ(RibbonScale(), 1.0f) << "the cut punch settles";
    Seconds(0.6f);
    EXPECT_EQ(Label(), "x10 VALUE");
    EXPECT_FLOAT_EQ(RibbonScale(), 1.0f);

    // One chest changed again while the row shows its ribbons together leaves the others sliding to the end.
    Manager().ResetChests(1);
    // The row is awaited as one task, so the test can see whether changing a single chest cancels
    // the whole.
    auto row = Manager().SetMultiplierAsync(3, CCancellationToken::None());
    Seconds(0.1f);
    const float sliding = Padding(1);
    Chest(0).SetMultiplier(1);
    // No time has passed since the value was read, so any difference would mean that the change to
    // the first chest had moved its neighbour.
    EXPECT_EQ(Padding(1), sliding);
    Seconds(0.4f);
    // The task ends normally although one of its chests was taken over: the first hides its ribbon
    // at 300 as its own change asked, and the second arrives at 0 with x3.
    EXPECT_TRUE(row.IsDone());
    EXPECT_FALSE(row.IsCancelled());
    EXPECT_EQ(Padding(0), 300.0f);
    EXPECT_EQ(Padding(1), 0.0f);
    EXPECT_EQ(Label(1), "x3 VALUE");

    Manager().SetMultiplier(1);
    Seconds(0.1f);
    // The hide towards x1 is 0.1 s old when the reset asks for x3. Padding and label must be right
    // without a frame, and still be right 0.3 s later, when the old slide would have ended.
    Manager().ResetChests(3);
    EXPECT_EQ(Padding(), 0.0f);
    EXPECT_EQ(Label(), "x3 VALUE");
    Seconds(0.3f);
    EXPECT_EQ(Padding(), 0.0f) << "the hide that was cut does not come back";
}

TEST_F(CChestRoomChestTest, TheRevealOpensAfterKeyAndWobbleAndCountsACurrencyUpFromZero)
{
    // The reveal runs up to its first wait inside this call, so the unlocked state and the first
    // sound are there before any time is stepped.
    Manager().UnlockChestAsync(Manager().Chests()[0], CConsumableValueEntity::SoftCurrency(250), CCancellationToken::None()).Forget();
    EXPECT_TRUE(Chest().IsUnlocked());
    EXPECT_EQ(Audio.Played, std::vector<std::string>{"sounds/chest_unlock_1.wav"});
    Seconds(0.1f);
    EXPECT_GT(Alpha("Appear/Shake/Closed/SideKey"), 0.0f) << "the key slides in";
    // 0.1 + 0.25 = 0.35 s: the side key is done at 0.2 s and the turn lasts until 0.45 s, so the
    // front key alone is visible.
    Seconds(0.25f);
    EXPECT_EQ(Alpha("Appear/Shake/Closed/SideKey"), 0.0f);
    EXPECT_EQ(Alpha("Appear/Shake/Closed/FrontKey"), 1.0f) << "and turns";
    // 0.65 s in, between 0.45 s and 0.95 s, the chest wobbles. Unequal x and y scales show it
    // without resting on an exact value.
    Seconds(0.3f);
    EXPECT_NE(Shake().LocalScale().x, Shake().LocalScale().y) << "the chest wobbles";
    EXPECT_TRUE(ClosedShown());
    // Key 0.2 s, turn 0.25 s, wobble 0.5 s: the chest opens on 0 and waits a moment before the reward pops.
    Seconds(0.35f);
    EXPECT_TRUE(OpenedShown());
    EXPECT_FALSE(ClosedShown());
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(Audio.Played.back(), "sounds/chest_open.wav");
    EXPECT_FLOAT_EQ(Shake().LocalScale().x, 1.0f);
    // The count is caught on its way at 1.4 s and finished at 1.8 s; both ends are excluded in the
    // middle check, so a count that jumps straight to 250 fails.
    Seconds(0.4f);
    EXPECT_NE(Count(), "0");
    EXPECT_NE(Count(), "250");
    Seconds(0.4f);
    EXPECT_EQ(Count(), "250");
    EXPECT_EQ(Alpha("Appear/Shake/Opened/RewardIcon"), 1.0f);
    EXPECT_EQ(Alpha("Appear/Shake/Opened/WeaponIcon"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Appear/Shake/Glow"), 0.8f) << "the glow rises to the layout's own strength";
    EXPECT_TRUE(Part("Appear/Shake/Glow").RequireComponent<OrvaneEngine::CTweener>().IsRunning()) << "the glow pulses on";
}

// The chest opens at 0.95 s. A currency would read "0" at 1.0 s, as in the reveal test above,
// while a single prize has to read "1" at once and still after the time in which a count would
// run.
TEST_F(CChestRoomChestTest, ABestPrizeShowsOneWithoutCountingInTheImageOfItsKind)
{
    struct SCase
    {
        const char* Name;
        std::shared_ptr<CTagValueEntity> Prize;
        const char* Shown;
    };
    const std::vector<SCase> cases = {
        {"a rifle", CTagValueEntity::Weapon(Player.Tables.Weapons.Weapons().back().ValueEntity()), "WeaponIcon"},
        {"an avatar", CTagValueEntity::Avatar(EValueEntity::None), "AvatarIcon"},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Manager().ResetChests(1);
        // Each case takes the next chest after a reset, so nothing shown for the rifle can stand
        // in for the avatar.
        Manager().UnlockChestAsync(Manager().Chests()[static_cast<std::size_t>(index)], c.Prize, CCancellationToken::None()).Forget();
        Seconds(1.0f);
        EXPECT_EQ(Part("Appear/Shake/Opened/CountTab/Count", index).RequireComponent<CUiText>().Text(), "1");
        Seconds(0.6f);
        EXPECT_EQ(Part("Appear/Shake/Opened/CountTab/Count", index).RequireComponent<CUiText>().Text(), "1");
        EXPECT_EQ(Part(std::string("Appear/Shake/Opened/") + c.Shown, index).RequireComponent<CUiImage>().Color().a, 1.0f);
        EXPECT_EQ(Part("Appear/Shake/Opened/RewardIcon", index).RequireComponent<CUiImage>().Color().a, 0.0f);
        ++index;
    }
}

TEST_F(CChestRoomChestTest, AGlowColourComesFromTheTableOrTheFallback)
{
    auto& visuals = Chest().Visuals();
    EXPECT_EQ(visuals.GlowColorFor(EValueEntity::SoftCurrency), *ParseHexColor("#4CC26A"));
    EXPECT_EQ(visuals.GlowColorFor(EValueEntity::HardCurrency), *ParseHexColor("#FFB020"));
    EXPECT_EQ(visuals.GlowColorFor(EValueEntity::EventPoint), *ParseHexColor("#FFE08A")) << "the layout's fallback";
    visuals.SetGlowColor(EValueEntity::EventPoint);
    SColor glow = Part("Appear/Shake/Glow").RequireComponent<CUiImage>().Color();
    // Colour and alpha are checked apart: the tint has to set red, green and blue and leave the
    // alpha at 0.
    EXPECT_EQ(vec3(glow.r, glow.g, glow.b), vec3(ParseHexColor("#FFE08A")->r, ParseHexColor("#FFE08A")->g, ParseHexColor("#FFE08A")->b));
    EXPECT_EQ(glow.a, 0.0f) << "the tint leaves the glow hidden until its reveal";
}

TEST_F(CChestRoomChestTest, AResetDuringAShakeOrAPulseRestoresThePoseAndASecondTapShakesFromItAgain)
{
    // The pose is read before anything moves and is the measure for all later checks, so no
    // numbers from the layout are repeated here.
    const vec3 position = Shake().LocalPosition();
    const vec3 scale = Shake().LocalScale();
    const quat rotation = Shake().LocalRotation();
    // Compares exactly, not nearly: a small remainder left by each shake would add up over many
    // taps.
    auto expectAtRest = [&](const char* when)
    {
        EXPECT_EQ(Shake().LocalPosition(), position) << when;
        EXPECT_EQ(Shake().LocalScale(), scale) << when;
        EXPECT_EQ(Shake().LocalRotation(), rotation) << when;
        EXPECT_FALSE(Chest().Visuals().IsShaking()) << when;
    };

    Chest().PlayLockedShake();
    EXPECT_EQ(Audio.Played, std::vector<std::string>{"sounds/ui_refuse_1.wav"});
    Seconds(0.15f);
    EXPECT_NE(Shake().LocalPosition(), position);
    // The second shake begins while the first has the chest displaced. If it took that place as
    // its base, the chest would come to rest beside its true position.
    Chest().PlayLockedShake();
    EXPECT_EQ(Shake().LocalPosition(), position) << "a second tap starts from the pose";
    Seconds(0.15f);
    Manager().ResetChests(1);
    expectAtRest("reset while shaking");

    Chest().PlayLockedShake();
    Seconds(0.6f);
    expectAtRest("a shake that ran out");

    auto pulse = Manager().PlayLockedChestsIdlePulseAsync(CCancellationToken::None());
    Seconds(0.2f);
    EXPECT_GT(Shake().LocalScale().x, scale.x);
    Manager().ResetChests(1);
    expectAtRest("reset while pulsing");
    // The pose is back at once, but the awaited pulse is given one frame to notice the reset and
    // finish.
    Frame();
    EXPECT_TRUE(pulse.IsDone());
}

TEST_F(CChestRoomChestTest, OnlyALockedChestRaisesItsTapAndACancelledRevealStopsWhereItStands)
{
    Tap(WindowCentre(Chest(1).Object()));
    EXPECT_EQ(Clicks, std::vector<CChestRoomChest*>{&Chest(1)});

    CCancellationSource cancel;
    auto reveal = Manager().UnlockChestAsync(Manager().Chests()[1], CConsumableValueEntity::HardCurrency(5), cancel.Token());
    Tap(WindowCentre(Chest(1).Object()));
    // The handler and the shake are also called directly, past the tap, so the test shows that the
    // chest itself refuses once it is unlocked.
    Chest(1).OnOpenClicked();
    Chest(1).PlayLockedShake();
    EXPECT_EQ(Clicks.size(), 1u) << "an opening chest is no longer tapped";
    EXPECT_FALSE(Chest(1).Visuals().IsShaking());

    // 0.1 s is in the middle of the key's slide, the moment at which a key left behind would be
    // visible.
    Seconds(0.1f);
    cancel.Cancel();
    EXPECT_TRUE(reveal.IsCancelled());
    // Cancelling does not lock the chest again; that takes a reset, as the end of this test shows.
    EXPECT_TRUE(Chest(1).IsUnlocked());
    EXPECT_EQ(Part("Appear/Shake/Closed/SideKey", 1).RequireComponent<CUiImage>().Color().a, 0.0f) << "the keys are put back";
    // 1.5 s is well past the 0.95 s at which the chest would have opened, so a reveal that ran on
    // would be seen.
    Seconds(1.5f);
    EXPECT_TRUE(Part("Appear/Shake/Closed", 1).RequireComponent<CCanvasGroup>().Alpha() == 1) << "nothing more of the reveal runs";

    // A new visit locks it again, and it takes taps once more.
    Manager().ResetChests(1);
    Tap(WindowCentre(Chest(1).Object()));
    EXPECT_EQ(Clicks.size(), 2u);
}

TEST_F(CChestRoomChestTest, ChestsAppearInTurnAndACancelledEntranceShowsThemWhole)
{
    auto wrapper = [this](int index) { return Part("Appear", index).Transform().LocalScale().x; };
    // PrepareAppear shrinks the wrappers to zero and has to come before the entrance, or the
    // chests would be seen whole until their turn.
    Manager().PrepareAppear();
    EXPECT_EQ(wrapper(0), 0.0f);
    auto entrance = Manager().PlayAppearStaggeredAsync(0.2f, CCancellationToken::None());
    // The chests start 0.2 s apart, so at 0.1 s the first is growing and the second is still at
    // zero. After 0.7 s the third, which starts at 0.4 s, is done as well.
    Seconds(0.1f);
    EXPECT_GT(wrapper(0), 0.0f);
    EXPECT_EQ(wrapper(1), 0.0f) << "the second waits its turn";
    Seconds(0.6f);
    EXPECT_TRUE(entrance.IsDone());
    EXPECT_FLOAT_EQ(wrapper(1), 1.0f);

    CCancellationSource cancel;
    Manager().PrepareAppear();
    auto cut = Manager().PlayAppearStaggeredAsync(0.2f, cancel.Token());
    Seconds(0.05f);
    cancel.Cancel();
    EXPECT_TRUE(cut.IsCancelled());
    // After the cancel at 0.05 s both are whole at once, even the second chest, whose turn had not
    // come. Otherwise a cut entrance would leave invisible chests behind.
    EXPECT_EQ(wrapper(0), 1.0f);
    EXPECT_EQ(wrapper(1), 1.0f);
}

/// The same chests in a larger window, where texts are drawn at other pixel sizes.
class CChestRoomChestLargeWindowTest : public CLargeWindow<CChestRoomChestTest>
{
};

// The chests as a player sees them: the ribbons at x3 and x10, the key turning, a reveal half-way and at its end, every text inside
// its box, in both windows.
TEST_F(CChestRoomChestTest, RibbonsAndARevealFitTheirTextsOnScreen)
{
    ShowRibbonsAndAReveal();
}

TEST_F(CChestRoomChestLargeWindowTest, RibbonsAndARevealFitTheirTextsOnScreen)
{
    ShowRibbonsAndAReveal();
}

void CChestRoomChestTest::ShowRibbonsAndAReveal()
{
    // The window's width goes into the file names, so the shots of the two windows do not
    // overwrite each other.
    const std::string size = std::to_string(WindowWidth);
    Manager().SetMultiplier(3);
    Seconds(0.4f);
    Manager().UnlockChestAsync(Manager().Chests()[2], CConsumableValueEntity::SoftCurrency(12500), CCancellationToken::None()).Forget();
    // 0.32 s after the unlock lies between 0.2 s and 0.45 s, while the key turns; the next shot at
    // 1.1 s comes just after the opening at 0.95 s, and the last step ends the reveal.
    Seconds(0.32f);
    std::printf("shot: %s\n", Shot("chests-x3-key-turning-" + size).c_str());
    Seconds(0.78f);
    std::printf("shot: %s\n", Shot("chests-x3-mid-reveal-" + size).c_str());
    Seconds(0.8f);
    // Set on the one chest and not through the manager, so x3 and x10 stand side by side in the
    // last shot and both labels are measured.
    Manager().Chests()[1]->SetMultiplier(10);
    Seconds(0.6f);
    std::printf("shot: %s\n", Shot("chests-x10-revealed-" + size).c_str());
    EXPECT_EQ(Label(0), "x3 VALUE");
    EXPECT_EQ(Label(1), "x10 VALUE");
    ExpectTextsFit(Find<CChestRoomChestsManager>().Object());
}

} // namespace
} // namespace ChestRoomTests
