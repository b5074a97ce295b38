/*
 * Follows the lucky wheel from the trigger's decision to the mission that loads afterwards, and
 * tests its parts on the way: the weighted draw, the turn's arithmetic, the rotator's states and
 * the words on the cards. The trigger decides whether the wheel may come before a mission and
 * hands that mission to the menu. The menu draws a prize and gives the winning card to the
 * rotator, and once the wheel stands still it books the prize and goes on to the boosted wheel or
 * to the mission. Tests that need the menu load its scene first and set remote overrides before
 * that. Time passes only through the frames they run.
 */
#include "game/ui/luckywheel/LuckyWheelMenu.h"

#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/features/luckywheels/LuckyWheelsConfig.h"
#include "data/values/CountBonusValue.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/PercentBonusValue.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"
#include "game/ui/luckywheel/LuckyWheelRewardCard.h"
#include "game/ui/luckywheel/LuckyWheelRotator.h"
#include "game/ui/menus/MenuManager.h"
#include "support/LogCapture.h"
#include "support/SceneTeardown.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace LuckyWheelMenuTests
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;
using ServerData::EChapterId;
using ServerData::EGlobalVariable;

// Built at the first call and kept for the whole run, so the chapter and mission pointers taken
// from it stay valid from test to test.
const ServerData::CCampaignConfig& Campaign()
{
    static const ServerData::CCampaignConfig campaign;
    return campaign;
}

/// A campaign mission by chapter and its index in the chapter, from 0.
SMissionPlayData MissionAt(EChapterId chapterId, int index)
{
    const auto* chapter = Campaign().GetChapter(chapterId);
    for (const auto* mission : chapter->GetCampaignMissions(0))
    {
        // Matched by the mission's own index, so its position in the list does not matter.
        if (mission->Index() == index)
        {
            return {chapter, mission};
        }
    }
    // Throws instead of returning null pointers, which TryOpen would dereference.
    throw std::out_of_range("no such campaign mission");
}

/// The first chapter's seventh mission: the first that brings the wheel.
SMissionPlayData SeventhMission()
{
    // Counted from 0, so 6 is the seventh.
    return MissionAt(EChapterId::Chapter1, 6);
}

// Loading a scene is left to the tests: some set overrides first, one needs a scene without the
// wheel's screen, and the arithmetic tests need none.
class CLuckyWheelTest : public CGameUiTest
{
protected:
    void LoadWheelScene()
    {
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/luckywheel/sprites"), "luckywheel/");
        LoadMenuScene({{EMenuId::LuckyWheelMenu, "luckywheel/lucky_wheel_menu"}});
    }
    CLuckyWheelMenuTrigger& Trigger() { return Resolve<CLuckyWheelMenuTrigger>(); }
    bool TryOpen(const SMissionPlayData& mission) { return Trigger().TryOpenMenu(*mission.first, *mission.second); }
    // Goes through the trigger, which gives the menu the mission to load after the spins. Opening
    // marks the wheel as shown, so a second call for the same player would be refused.
    CLuckyWheelMenu& OpenWheel()
    {
        EXPECT_TRUE(TryOpen(SeventhMission()));
        Seconds(1.0f);
        auto& menu = Find<CLuckyWheelMenu>();
        EXPECT_EQ(menu.State(), EMenuState::Opened);
        return menu;
    }
    int Variable(EGlobalVariable id) { return User->GlobalVariables().GetOrCreate(id).IntValue(); }
    /// Runs frames until the wheel stands still, at most that many seconds; the seconds it took.
    float SpinToStop(CLuckyWheelRotator& rotator, float limit, bool skip)
    {
        // Counts frames of a sixtieth of a second. A return at the limit may mean a wheel that
        // still turns, so callers check IsProcessing as well.
        float elapsed = 0.0f;
        while (rotator.IsProcessing() && elapsed < limit)
        {
            // After 0.2 s skip is pressed again on each frame until the stop, so repeated presses
            // have to be harmless.
            if (skip && elapsed > 0.2f)
            {
                rotator.TryStopSpin();
            }
            Frame();
            elapsed += 1.0f / 60.0f;
        }
        return elapsed;
    }
    /// The card nearest the pointer at the top of the wheel, by where it is drawn.
    static int CardUnderPointer(const CLuckyWheelMenu& menu)
    {
        // Stays -1 without cards, which matches no winner. The answer rests on drawn positions
        // alone and so can be held against the rotator's own RewardIndex.
        int best = -1;
        float highest = -1e9f;
        for (const auto& card : menu.RewardCards())
        {
            const vec3 at = card->Object().Transform().Position();
            if (at.y > highest)
            {
                highest = at.y;
                best = card->Index();
            }
        }
        return best;
    }
};

TEST_F(CLuckyWheelTest, TheWheelComesFromTheFirstChaptersSeventhMissionOnAndOnlyWhileNothingHoldsItBack)
{
    LoadWheelScene();
    // Arrange sets up the case's condition after the shared reset and before the trigger is asked.
    struct SCase
    {
        const char* Name;
        SMissionPlayData Mission;
        std::function<void()> Arrange;
        bool Opens;
    };
    // Index 5 against index 6 fixes the boundary within the first chapter. The second chapter
    // opens at index 0, and so does the first one once the new-game-plus cycle is 1.
    const std::vector<SCase> cases = {
        {"sixth mission", MissionAt(EChapterId::Chapter1, 5), [] {}, false},
        {"seventh mission", SeventhMission(), [] {}, true},
        {"second chapter's first", MissionAt(EChapterId::Chapter2, 0), [] {}, true},
        {"new game plus, first mission", MissionAt(EChapterId::Chapter1, 0),
         [this] { User->GlobalVariables().SetVariable(EGlobalVariable::NewGamePlusCycle, 1); }, true},
        {"wheel switched off", SeventhMission(), [this] { Player.Remote.Overrides[ERemoteConfigKey::LuckyWheelsVariant] = "0"; }, false},
        {"a bonus still owned", SeventhMission(),
         [this]
         {
             Player.Bus.Send(
                 CAddBonusValueSignal(ServerData::CPercentBonusValue::CreateNew(ServerData::EBonusValueId::WeaponDamage, 1.0f)));
         },
         false},
        {"already shown", SeventhMission(), [this] { User->GlobalVariables().SetVariable(EGlobalVariable::LuckyWheelShowed, true); },
         false},
        {"a tutorial running", SeventhMission(), [this] { Tutorials.Running = true; }, false},
    };
    int signals = 0;
    // The count is zeroed for each case: a refusal must send no signal, an opening exactly one.
    Player.Bus.Subscribe<COpenLuckyWheelMenuSignal>([&signals](const COpenLuckyWheelMenuSignal&) { ++signals; });
    for (const auto& [name, mission, arrange, opens] : cases)
    {
        signals = 0;
        // Each case on a player as the previous one found it, with only its own reason set.
        User->GlobalVariables().SetVariable(EGlobalVariable::NewGamePlusCycle, 0);
        User->GlobalVariables().SetVariable(EGlobalVariable::LuckyWheelShowed, false);
        Player.Remote.Overrides.erase(ERemoteConfigKey::LuckyWheelsVariant);
        Tutorials.Running = false;
        arrange();
        // Asked before TryOpen, because an opening marks the wheel as shown and the same question
        // would then get a no.
        EXPECT_EQ(Trigger().CanOpen(*mission.first, *mission.second), opens) << name;
        EXPECT_EQ(TryOpen(mission), opens) << name;
        EXPECT_EQ(signals, opens ? 1 : 0) << name;
        Seconds(1.0f);
        if (opens)
        {
            // Starting the mission is the way out of an opened wheel, and the next case needs it
            // shut.
            Find<CLuckyWheelMenu>().StartMission();
            Seconds(1.0f);
        }
        // No menu in the scene is as good as a menu that is not open.
        const auto* menu = FindInScene<CLuckyWheelMenu>(*Scene);
        EXPECT_TRUE(!menu || menu->State() != EMenuState::Opened) << name;
    }
}

TEST_F(CLuckyWheelTest, WithoutTheWheelsScreenTheTriggerLeavesTheMissionToItsCaller)
{
    // A scene whose menu manager has no screen for the wheel: answering true here would leave the caller loading no
    // mission, its energy spent.
    LoadMenuScene({{EMenuId::SubscriptionTryGunMenu, "popups/subscription_try_gun_menu"}});
    // Begun after the scene has loaded, so warnings from loading are not taken for the trigger's.
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    // The mission qualifies, so the refusals below come from the missing screen and not from the
    // trigger's conditions.
    EXPECT_TRUE(Trigger().CanOpen(*SeventhMission().first, *SeventhMission().second));
    EXPECT_FALSE(TryOpen(SeventhMission()));
    EXPECT_FALSE(Trigger().TryOpenMenu(*SeventhMission().first, *SeventhMission().second, ServerData::EWeaponId::None, 1, false));
    EXPECT_FALSE(warnings.Lines().empty());
}

TEST_F(CLuckyWheelTest, AWeightedRollOfTheFullTotalLeftAboveZeroByRoundingGoesToTheLastEntry)
{
    using SPrize = ServerData::CLuckyWheelConfig::SPrizeChance;
    // 0.1 + 0.1 + 0.1 in floats, taken away again from their sum, leaves a little above 0.
    const std::vector<SPrize> entries = {{{}, 0.1f}, {{}, 0.1f}, {{}, 0.1f}};
    const float total = entries[0].Chance + entries[1].Chance + entries[2].Chance;
    // Makes sure that the rounding error really occurs here; without it the next check would not
    // reach the fallback.
    ASSERT_GT(total - entries[0].Chance - entries[1].Chance - entries[2].Chance, 0.0f);
    // The chances are taken from the roll in turn until nothing is left. The full total still has
    // a trace left after the third entry and falls to the last one, index 2. A roll of 0 is used
    // up by the first entry, and 0.15 leaves 0.05 after the first and falls below 0 at the second,
    // index 1. An empty list has no winner.
    EXPECT_EQ(CLuckyWheelMenu::PickWeighted(entries, total), 2u);
    EXPECT_EQ(CLuckyWheelMenu::PickWeighted(entries, 0.0f), 0u);
    EXPECT_EQ(CLuckyWheelMenu::PickWeighted(entries, 0.15f), 1u);
    EXPECT_EQ(CLuckyWheelMenu::PickWeighted({}, 0.0f), std::nullopt);
}

TEST_F(CLuckyWheelTest, TheRequiredTurnStopsInsideTheWinningSegmentAfterAnExtraTurn)
{
    // Highlighted card 4, winning card 1, at the segment's centre: three segments and a full turn, 9 to 27 off centre.
    EXPECT_FLOAT_EQ(CLuckyWheelRotator::RequiredRotationFor(4, 30, 1, 9, true), 549);
    // Six cards make segments of 60 degrees. From card 4 back to card 1 is 180, and the full turn
    // makes 540. The flag gives the side of the centre: 540 + 9 = 549 above, 540 - 27 = 513 here.
    EXPECT_FLOAT_EQ(CLuckyWheelRotator::RequiredRotationFor(4, 30, 1, 27, false), 513);
    // With the winner already highlighted there are no segments to cross, yet the full turn stays:
    // 360 + 9 = 369. Without it the wheel would barely move.
    EXPECT_FLOAT_EQ(CLuckyWheelRotator::RequiredRotationFor(1, 30, 1, 9, true), 369);
}

TEST_F(CLuckyWheelTest, TheShippedCurvesStopTheWheelOnTheWinningCardUnderThePointerAtNormalAndSkipSpeed)
{
    LoadWheelScene();
    auto& menu = OpenWheel();
    auto& rotator = menu.Rotator();
    // The end curve keeps the wheel moving up to the stop, and near the end it is slow enough for skip speed.
    for (float t = 0.0f; t <= CLuckyWheelRotator::StopThreshold; t += 0.0001f)
    {
        // A value of 0 before the threshold would leave the wheel standing short of its stop,
        // still processing.
        ASSERT_GT(rotator.EndCurve().Evaluate(t), 0.0f) << t;
    }
    // The last frame's step at skip speed has to stay under 3 degrees. A stop may lie 27 degrees
    // off the centre and the segment ends at 30, so a longer step could carry the wheel onto the
    // neighbouring card.
    EXPECT_LT(rotator.EndCurve().Evaluate(0.99f) * CLuckyWheelRotator::SkipWheelSpeed / 60.0f, 3.0f);
    for (int round = 0; round < CLuckyWheelRotator::WheelSize; ++round)
    {
        // Each card wins once: 0, 2 and 4 at normal speed, 1, 3 and 5 with skip.
        const bool skip = round % 2 == 1;
        const int winner = round % CLuckyWheelRotator::WheelSize;
        // The rotator goes back to waiting between rounds, so a spin starts from wherever the last
        // stop and this wait have left the wheel.
        rotator.StartNewWaitingSpin();
        Seconds(0.3f);
        rotator.StartSpin(*menu.RewardCards()[static_cast<std::size_t>(winner)], false);
        // The limit lies well above the times allowed below, so a slow spin and one that does not
        // stop fail on different checks.
        const float took = SpinToStop(rotator, 20.0f, skip);
        ASSERT_FALSE(rotator.IsProcessing()) << "round " << round << " never stopped";
        EXPECT_LT(took, skip ? 4.0f : 10.0f) << round;
        EXPECT_EQ(rotator.RewardIndex(), winner) << round;
        // The rotator's answer and the picture have to agree; a wheel drawn one segment off would
        // pass the check before this one.
        EXPECT_EQ(CardUnderPointer(menu), winner) << round;
        // 9 to 27 degrees off the segment's centre, a frame's crawl past it at most.
        EXPECT_GT(std::abs(rotator.SegmentRotation() - 30.0f), 8.0f) << round;
        // Together the bounds allow 1 to 22 and 38 to 59 degrees within a segment of 60: off the
        // centre, yet inside the edges, with a little room for the last frame's step.
        EXPECT_LT(std::abs(rotator.SegmentRotation() - 30.0f), 29.0f) << round;
    }
}

TEST_F(CLuckyWheelTest, NeighbouringPrizesWordsKeepApartWhereverTheWheelStops)
{
    LoadWheelScene();
    auto& menu = OpenWheel();
    auto& rotator = menu.Rotator();
    // The words each card shows, as far as they are drawn: its amount or its bonus name.
    auto drawnLabels = [&menu]
    {
        std::vector<std::pair<int, Platform::SRect>> found;
        for (const auto& card : menu.RewardCards())
        {
            for (const char* path : {"Currency/Amount", "Weapon/Name"})
            {
                const auto* label = card->Object().FindPath(path);
                // A card fills either its currency part or its weapon part, so the hidden one's
                // words are left out.
                if (label && label->ActiveInHierarchy())
                {
                    const auto box = label->RequireComponent<CRectTransform>().WorldRect();
                    // Words narrower than their box take up their own width around its centre: 60
                    // wide in a box of 100, they start 30 in. Longer ones are held to the box's
                    // width. Comparing whole boxes would report overlaps that nobody sees.
                    const float drawn = std::min(label->RequireComponent<Platform::CUiText>().PreferredWidth(), box.Width());
                    found.emplace_back(card->Index(), Platform::SRect{{box.Center().x - drawn / 2, box.Min.y}, {drawn, box.Height()}});
                }
            }
        }
        return found;
    };
    for (int winner = 0; winner < CLuckyWheelRotator::WheelSize; ++winner)
    {
        rotator.StartNewWaitingSpin();
        Seconds(0.3f);
        rotator.StartSpin(*menu.RewardCards()[static_cast<std::size_t>(winner)], false);
        // Skip merely shortens the wait; it is the resting place that matters here.
        SpinToStop(rotator, 20.0f, true);
        ASSERT_FALSE(rotator.IsProcessing());
        const auto labels = drawnLabels();
        // One shown label for each of the six cards. With fewer, the comparison below could pass
        // for lack of words.
        ASSERT_EQ(labels.size(), 6u);
        for (std::size_t i = 0; i < labels.size(); ++i)
        {
            // Starts after i, so a label is not compared with itself and a pair is met once: 15
            // pairs for six labels.
            for (std::size_t j = i + 1; j < labels.size(); ++j)
            {
                EXPECT_FALSE(labels[i].second.Overlaps(labels[j].second))
                    << "stopped on card " << winner << ": the words of cards " << labels[i].first << " and " << labels[j].first
                    << " run together";
            }
        }
    }
}

TEST_F(CLuckyWheelTest, EveryPrizesWordsStayLevelWhereverTheWheelHoldsItsSegment)
{
    LoadWheelScene();
    auto& menu = OpenWheel();
    auto& rotator = menu.Rotator();
    // The words of each card: its amount, its bonus name and its perk-time tabs, shown or not.
    auto labels = [&menu]
    {
        std::vector<std::pair<int, const Platform::CObject*>> found;
        for (const auto& card : menu.RewardCards())
        {
            for (const char* path : {"Currency/Amount", "Weapon/Name"})
            {
                // Added even when the path finds nothing; expectLevel then stops on the null
                // pointer.
                found.emplace_back(card->Index(), card->Object().FindPath(path));
            }
            for (const char* layout : {"WeaponOne", "WeaponTwo", "WeaponThree"})
            {
                for (int bonus = 0; bonus < 3; ++bonus)
                {
                    // Three names are tried in each layout although the smaller ones have fewer
                    // tabs, so a missing one is passed over. The total checked below catches a tab
                    // lost by mistake.
                    if (const auto* tab = card->Object().FindPath(Platform::Format("Weapon/{0}/Bonus{1}/Tab", layout, bonus)))
                    {
                        found.emplace_back(card->Index(), tab);
                    }
                }
            }
        }
        return found;
    };
    // Collects the labels anew at each call and reads their direction in the world, so the turns
    // of the wheel and of the card are included.
    auto expectLevel = [&](const std::string& when)
    {
        for (const auto& [index, label] : labels())
        {
            ASSERT_NE(label, nullptr) << when;
            const vec3 up = label->Transform().Up();
            // An x of 0 alone would also fit words standing on their heads; the y of 1 rules that
            // out.
            EXPECT_NEAR(up.x, 0.0f, 1e-3f) << when << ": card " << index << " " << label->Name();
            EXPECT_NEAR(up.y, 1.0f, 1e-3f) << when << ": card " << index << " " << label->Name();
        }
    };
    // Per card two labels and 1 + 2 + 3 tabs, 8 in all, so 48 for the wheel.
    ASSERT_EQ(labels().size(), 6u * (2 + 1 + 2 + 3));
    // At rest the lower half's cards stand upside down; their words do not.
    EXPECT_LT(menu.RewardCards()[3]->Object().Transform().Up().y, -0.99f);
    expectLevel("waiting");
    rotator.StartSpin(*menu.RewardCards()[2], false);
    Seconds(1.4f);
    // Proves that 1.4 s falls within the spin, so the check that follows sees a turning wheel.
    ASSERT_TRUE(rotator.IsProcessing());
    expectLevel("spinning");
    // Brought to rest on another card than the one on top at the start, so the words have had to
    // turn against a new angle.
    SpinToStop(rotator, 20.0f, true);
    ASSERT_EQ(CardUnderPointer(menu), 2);
    expectLevel("stopped");
}

TEST_F(CLuckyWheelTest, SkipInTheRunUpGoesStraightToTheSlowDownAtSkipSpeedAndLaterOnlyHurriesIt)
{
    LoadWheelScene();
    auto& rotator = OpenWheel().Rotator();
    rotator.StartSpin(*Find<CLuckyWheelMenu>().RewardCards()[3], false);
    Frame();
    // One frame in, the wheel is still running up, which is the state this skip is about.
    ASSERT_EQ(rotator.CurrentState(), ELuckyWheelState::Starting);
    rotator.TryStopSpin();
    EXPECT_EQ(rotator.CurrentState(), ELuckyWheelState::Spinning);
    EXPECT_EQ(rotator.WheelSpeed(), CLuckyWheelRotator::SkipWheelSpeed);
    // Kept from the first skip. If a later one worked the turn out afresh, the stopping place
    // would move while the wheel is already slowing down towards it.
    const float required = rotator.RequiredRotation();
    Frame();
    rotator.TryStopSpin();
    EXPECT_EQ(rotator.RequiredRotation(), required);
    EXPECT_EQ(rotator.WheelSpeed(), CLuckyWheelRotator::SkipWheelSpeed);
}

TEST_F(CLuckyWheelTest, TheFreeSpinThenTheBoostedSpinBookTheirBonusesAndLoadTheMissionWithTheRifleItWasOpenedFor)
{
    LoadWheelScene();
    const auto [chapter, mission] = SeventhMission();
    bool premiumClaimed = false;
    Player.Bus.Subscribe<CLuckyWheelFinishedSignal>([&premiumClaimed](const CLuckyWheelFinishedSignal& signal)
                                                    { premiumClaimed = signal.IsPremiumRewardClaimed; });
    // Tier 3 and the preview flag are looked for again in the loaded mission at the end, which
    // shows that they passed through the whole visit.
    ASSERT_TRUE(Trigger().TryOpenMenu(*chapter, *mission, ServerData::EWeaponId::None, 3, true));
    Seconds(1.0f);
    auto& menu = Find<CLuckyWheelMenu>();
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    EXPECT_TRUE(User->GlobalVariables().GetOrCreate(EGlobalVariable::LuckyWheelShowed).BoolValue());
    ExpectTextsFit(menu.Object());
    Shot("lucky_wheel_normal");
    // The mission's energy is spent: neither the back key nor a tap beside the wheel closes it.
    Player.Bus.Send(CEscapePressedSignal{});
    Tap(vec2(10, 10));
    Seconds(0.5f);
    ASSERT_EQ(menu.State(), EMenuState::Opened);

    menu.StartSpin(false);
    // A second press while the wheel turns spins nothing more.
    menu.StartSpin(false);
    // The spin is counted as it starts, while the wheel still turns, and the second press has left
    // both counts at 1.
    EXPECT_EQ(menu.CountSpins(), 1);
    EXPECT_EQ(Variable(EGlobalVariable::LuckyWheelCountFreeSpins), 1);
    SpinToStop(menu.Rotator(), 20.0f, true);
    // The claim, its wait and the switch to the boosted wheel.
    Seconds(2.0f);
    // No claim was called here: the normal wheel's prize books itself and the menu moves on to the
    // boosted wheel.
    ASSERT_EQ(menu.Rotator().CurrentState(), ELuckyWheelState::Waiting);
    ExpectTextsFit(menu.Object());
    Shot("lucky_wheel_boosted");

    // The player has had no boosted spin yet, so this one starts without a payment.
    menu.StartSpin(false);
    EXPECT_EQ(Variable(EGlobalVariable::LuckyWheelCountBoostedSpins), 1);
    SpinToStop(menu.Rotator(), 20.0f, false);
    // A claim pressed again once booked books nothing more.
    menu.ClaimSpinReward();
    Seconds(3.0f);
    EXPECT_EQ(menu.State(), EMenuState::Closed);
    EXPECT_TRUE(premiumClaimed);
    // Exactly one load, although the claim was called once more after the stop.
    ASSERT_EQ(Player.LoadedMissions.size(), 1u);
    // The same object as in the campaign, not merely an equal one.
    EXPECT_EQ(Player.LoadedMissions[0].MissionConfig.get(), mission);
    EXPECT_EQ(Player.LoadedMissions[0].WeaponTier, 3);
    EXPECT_TRUE(Player.LoadedMissions[0].IsWeaponPreview);
    // The bonuses wait for the mission, and the wheel for the next won one.
    EXPECT_TRUE(User->BonusValues().IsAnyBonusOwned());
    EXPECT_FALSE(TryOpen(SeventhMission()));
}

TEST_F(CLuckyWheelTest, ACardThatNoLongerShowsTheDrawnPrizeStillGivesTheSpinItsSegmentToStopOn)
{
    LoadWheelScene();
    auto& menu = OpenWheel();
    // A new player's first free spin is scripted: the cash bonus, the wheel's second entry. Its card now shows another
    // prize, so no card's set matches what is drawn.
    const auto& wheel = *Resolve<ServerData::CLuckyWheelsBaseConfig>().GetFreeLuckyWheelConfig(ServerData::ELuckyWheelVariant::Default);
    // These two checks pin the shipped settings that the scenario rests on: the first scripted
    // prize is cash, and cash is the second entry. If either changes, the test stops here and not
    // at a puzzling card number.
    ASSERT_EQ(wheel.ScriptedBonusMap().front().front()->Id(), ServerData::EBonusValueId::BonusCash);
    ASSERT_EQ(wheel.BonusChanceMap()[1].Prize.front()->Id(), ServerData::EBonusValueId::BonusCash);
    // Card 1 now shows one energy, so a search of the cards for the drawn cash finds nothing.
    menu.RewardCards()[1]->Repaint({ServerData::CCountBonusValue::CreateNew(ServerData::EBonusValueId::Energy, 1)}, 1);
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    menu.StartSpin(false);
    ASSERT_NE(menu.WinRewardCard(), nullptr);
    // The drawn entry's place in the wheel's list, 1, decides the segment when the cards cannot.
    EXPECT_EQ(menu.WinRewardCard()->Index(), 1);
    EXPECT_FALSE(warnings.Lines().empty());
    SpinToStop(menu.Rotator(), 20.0f, true);
    EXPECT_EQ(menu.Rotator().RewardIndex(), 1);
}

TEST_F(CLuckyWheelTest, UnderTheRemoteGoldTestAGoldSegmentShowsAndGrantsOneOnTheNormalWheelAndTenOnTheBoosted)
{
    Player.Remote.Overrides[ERemoteConfigKey::LuckyWheelHcRewardsVariant] = "1";
    LoadWheelScene();
    auto& menu = OpenWheel();
    // Looks at cards with a single reward and gives the gold's count. Without a gold card it gives
    // -1, which fails both the check for 1 and the one for 10.
    const auto goldOnCard = [&menu]
    {
        for (const auto& card : menu.RewardCards())
        {
            const auto& rewards = card->Rewards();
            if (rewards.size() == 1 && rewards.front()->Id() == ServerData::EBonusValueId::Gold)
            {
                return std::dynamic_pointer_cast<ServerData::CCountBonusValue>(rewards.front())->Count();
            }
        }
        return -1;
    };
    EXPECT_EQ(goldOnCard(), 1);
    menu.StartSpin(false);
    SpinToStop(menu.Rotator(), 20.0f, true);
    // Time for the claim and for the cards to be repainted for the boosted wheel.
    Seconds(2.0f);
    ASSERT_EQ(menu.CountSpins(), 1);
    EXPECT_EQ(goldOnCard(), 10);
}

TEST_F(CLuckyWheelTest, TheThirdWheelVariantOpensOnTheBoostedWheelAndEndsTheVisitAfterItsOneSpin)
{
    Player.Remote.Overrides[ERemoteConfigKey::LuckyWheelsVariant] = "3";
    LoadWheelScene();
    std::vector<ELuckyWheelSpinType> spins;
    Player.Bus.Subscribe<CLuckyWheelSpinStartSignal>([&spins](const CLuckyWheelSpinStartSignal& signal) { spins.push_back(signal.Type); });
    auto& menu = OpenWheel();
    // The visit starts as if the normal spin had been made, so the spin to come is the boosted one
    // and ends it.
    EXPECT_EQ(menu.CountSpins(), 1);
    menu.StartSpin(false);
    SpinToStop(menu.Rotator(), 20.0f, true);
    Seconds(3.0f);
    // Recorded as spins start: a single entry shows that no normal spin came before it.
    EXPECT_EQ(spins, std::vector<ELuckyWheelSpinType>{ELuckyWheelSpinType::Boosted});
    EXPECT_EQ(menu.State(), EMenuState::Closed);
    EXPECT_EQ(Player.LoadedMissions.size(), 1u);
}

TEST_F(CLuckyWheelTest, InThePreviewVariantALaterBoostedSpinWaitsForItsClaimAndThenLoadsTheMission)
{
    Player.Remote.Overrides[ERemoteConfigKey::LuckyWheelsVariant] = "2";
    LoadWheelScene();
    // Five boosted spins are past the free ones, which is what turns the next one into a preview.
    User->GlobalVariables().SetVariable(EGlobalVariable::LuckyWheelCountBoostedSpins, 5);
    bool premiumClaimed = false;
    Player.Bus.Subscribe<CLuckyWheelFinishedSignal>([&premiumClaimed](const CLuckyWheelFinishedSignal& signal)
                                                    { premiumClaimed = signal.IsPremiumRewardClaimed; });
    auto& menu = OpenWheel();
    menu.StartSpin(false);
    SpinToStop(menu.Rotator(), 20.0f, true);
    Seconds(2.0f);
    // The boosted wheel turns without payment here too; what has to wait is its prize.
    menu.StartSpin(false);
    SpinToStop(menu.Rotator(), 20.0f, true);
    // The spin is previewed: its prize waits for the paid claim, or the miss button.
    Seconds(3.0f);
    // Three seconds are enough for the menu to close by itself after a booked boosted spin, so an
    // open menu means that it is waiting for the claim.
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    EXPECT_TRUE(Player.LoadedMissions.empty());
    menu.ClaimSpinReward();
    // The claim's short wait, then the menu's close.
    Seconds(1.5f);
    EXPECT_EQ(menu.State(), EMenuState::Closed);
    EXPECT_EQ(Player.LoadedMissions.size(), 1u);
    EXPECT_TRUE(premiumClaimed);
}

TEST_F(CLuckyWheelTest, ASceneThatGoesWhileTheWheelOpensLogsNothing)
{
    LoadWheelScene();
    ASSERT_TRUE(TryOpen(SeventhMission()));
    // Well within the second that the other tests allow for opening, so the menu's opening is
    // still under way when its scene goes.
    Seconds(0.15f);
    TestSupport::UnloadEveryScene(Scenes);
    // Work that was waiting on the opening has to end quietly with the scene, without touching
    // objects that are gone.
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

TEST_F(CLuckyWheelTest, OpenedByItsIdAloneTheWheelStaysShutAndSaysSoWhileItsOwnVisitStands)
{
    // Opened with no mission to start, the wheel spun and then failed a background task, and stayed up for good.
    LoadWheelScene();
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    Player.Bus.Send(COpenMenuSignal(EMenuId::LuckyWheelMenu));
    Seconds(1.0f);
    // The refusal must not use up the wheel's one showing either: the visit started through the
    // trigger below still opens.
    EXPECT_FALSE(Resolve<Morvik::CMenuManager>().IsMenuActive(EMenuId::LuckyWheelMenu));
    EXPECT_EQ(warnings.Count("LuckyWheelMenu: it opens only before a mission"), 1);
    // Nor does an open by id, a toggle, close the wheel of a mission whose energy is spent.
    auto& menu = OpenWheel();
    Player.Bus.Send(COpenMenuSignal(EMenuId::LuckyWheelMenu));
    Seconds(1.0f);
    EXPECT_EQ(menu.State(), EMenuState::Opened);
    // The mission given by the trigger is still there after the stray message, and exactly one
    // load follows.
    menu.StartMission();
    Seconds(1.0f);
    EXPECT_EQ(Player.LoadedMissions.size(), 1u);
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

} // namespace LuckyWheelMenuTests
