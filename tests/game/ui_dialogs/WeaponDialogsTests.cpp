/*
 * Drives the weapon dialogs the way the game does: a test sends a dialog's signal on the player's
 * bus, lets the scene settle, then reads the open content's cards, texts and buttons. The tests on
 * stat cards hold the static helpers that compute and format values to the weapon configuration
 * and to written strings, and then hold the cards on screen to those helpers. Button tests press a
 * button and look at what comes out of it: a go-to signal, a loaded mission, spent energy or a
 * callback that ran. Content is looked up after settling, and where a test opens several dialogs,
 * the earlier one is gone before the next signal is sent.
 */
#include "game/player/weapons/Weapon.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/weapons/EWeaponStatId.h"
#include "data/weapons/WeaponPartsConfig.h"
#include "data/weapons/WeaponTierConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/dialogs/weapons/RecommendedUpgradeDialogContent.h"
#include "game/ui/dialogs/weapons/WeaponMissionNeededDialogContent.h"
#include "game/ui/dialogs/weapons/WeaponMissionReadyDialogContent.h"
#include "game/ui/dialogs/weapons/WeaponStatRequirementCard.h"
#include "game/ui/goto/GoToSignals.h"
#include "DialogsTestSupport.h"

namespace DialogsTests
{

namespace
{

using ServerData::EWeaponPartType;
using ServerData::EWeaponStatId;

// Every test starts in the main menu, entered by the constructor, with a campaign configuration of
// its own to take the mission from. The base class supplies the player, the bus and the dialog
// helpers.
class CWeaponDialogsTest : public CDialogsTest
{
protected:
    CWeaponDialogsTest() { EnterMainMenu(); }

    // The first chapter and the first mission in its list for index 0, so neither may be empty.
    // Tests call this again and again and count on getting the same mission object each time: the
    // ready dialog's test compares the loaded mission with it by address.
    SMissionPlayData PlayData() const
    {
        const auto* chapter = Campaign.Chapters().front();
        return {chapter, chapter->GetCampaignMissions(0).front()};
    }
    // All six part types at two upgrades each. The crowding test needs the requirement list this
    // long to reach six stat cards.
    static std::vector<std::pair<EWeaponPartType, int>> AllParts()
    {
        return {{EWeaponPartType::Body, 2},  {EWeaponPartType::Barrel, 2}, {EWeaponPartType::Ammo, 2},
                {EWeaponPartType::Stock, 2}, {EWeaponPartType::Scope, 2},  {EWeaponPartType::Magazine, 2}};
    }
    // The chapter's own tier goes through the new game plus provider, and the result is what a
    // weapon's tier is set against in these dialogs. Part configurations are looked up by the
    // chapter's own tier instead, so the two must not be swapped.
    int ChapterDisplayTier() { return Player.Get<CNewGamePlusProvider>().GetDisplayTier(PlayData().first->Tier()); }
    // Passing ChapterDisplayTier() as the weapon's tier gives a dialog without a tier card, and
    // one more than that gives a dialog with it. Settling belongs to the call, so callers can read
    // Needed() straight away.
    void ShowNeeded(std::vector<std::pair<EWeaponPartType, int>> requirements, bool canIgnore, int weaponTier)
    {
        Player.Bus.Send(CWeaponMissionNeededDialogSignal(std::move(requirements), PlayData(), canIgnore, weaponTier));
        Settle();
    }
    CWeaponMissionNeededDialogContent& Needed() { return Content<CWeaponMissionNeededDialogContent>(); }
    std::vector<float> CardScales()
    {
        std::vector<float> scales;
        for (const auto* card : Needed().ShownCards())
        {
            scales.push_back(card->Scale());
        }
        return scales;
    }

    /// Every shown card's name and value draw at the smallest readable size or larger, the card's own scale counted,
    /// and the column stands inside the card between the message and the buttons.
    void ExpectReadableColumn()
    {
        Platform::CObject& panel = *Needed().Object().FindPath("Panel");
        // World rectangles, because the message, the buttons and the plates sit under different
        // parents and their local positions cannot be compared.
        const auto rectOf = [](Platform::CObject& object) { return Platform::CRectTransform::Of(object).WorldRect(); };
        const auto message = rectOf(*panel.FindPath("Head/Message"));
        const auto buttons = rectOf(*panel.FindPath("Buttons"));
        const auto card = rectOf(panel);
        Platform::CObject& column = *panel.FindPath("Requirements");
        std::size_t rows = 0;
        for (std::size_t i = 0; i < column.ChildCount(); ++i)
        {
            Platform::CObject& row = column.Child(i);
            // Rows are pooled, so the column may hold children that the present dialog does not
            // use. Their rectangles and texts mean nothing here.
            if (!row.ActiveSelf())
            {
                continue;
            }
            ++rows;
            for (const char* part : {"Body/Name", "Body/Value"})
            {
                auto& text = row.FindPath(part)->RequireComponent<CUiText>();
                EXPECT_GE(DrawnTextSize(text), MinimumTextSize) << row.Name() << " " << part << ": " << text.Text();
                EXPECT_FALSE(text.IsClipped()) << text.Text();
            }
            const auto plate = rectOf(*row.FindPath("Body/Plate"));
            // World y grows upwards: the plate's top edge may touch the message's bottom edge but
            // not rise above it, and its bottom edge may touch the top of the buttons.
            EXPECT_LE(plate.Max().y, message.Min.y) << "under the message";
            EXPECT_GE(plate.Min.y, buttons.Max().y) << "over the buttons";
            EXPECT_GE(plate.Min.x, card.Min.x);
            EXPECT_LE(plate.Max().x, card.Max().x);
        }
        // Ties the rows walked here to the cards the dialog says it shows. Without it a column
        // with no active row would pass, as the loop would have checked nothing.
        EXPECT_EQ(rows, Needed().ShownCards().size());
    }

    /// The go-to that a button sends goes on to the main menu's HUD, which these scenes lack; that it was sent is
    /// what these tests look at.
    void ForgetTheMissingHud() { Errors.Forget("no HUD for the game mode MainMenu"); }

    ServerData::CCampaignConfig Campaign;
};

} // namespace

// Plain stats round to whole numbers, with a half going up: 72.5 reads 73%, where rounding to even
// would give 72%. Reload alone keeps two decimals, also for a whole number, so 4 reads 4.00s. A
// value of None has no format and throws instead of giving an empty text.
TEST_F(CWeaponDialogsTest, AStatValueReadsAsItsCardShowsIt)
{
    struct SCase
    {
        EWeaponStatId Stat;
        float Value;
        const char* Shown;
    };
    for (const auto& [stat, value, shown] : {SCase{EWeaponStatId::Damage, 119.5f, "120"}, SCase{EWeaponStatId::Magazine, 5.4f, "5"},
                                             SCase{EWeaponStatId::Velocity, 880.49f, "880"}, SCase{EWeaponStatId::Stability, 72.5f, "73%"},
                                             SCase{EWeaponStatId::Range, 1000.4f, "1000m"}, SCase{EWeaponStatId::Reload, 1.5f, "1.50s"},
                                             SCase{EWeaponStatId::Reload, 4, "4.00s"}, SCase{EWeaponStatId::Reload, 3.25f, "3.25s"}})
    {
        EXPECT_EQ(CWeaponStatRequirementCard::FormatStatValue(stat, value), shown) << EnumName(stat);
    }
    EXPECT_THROW(CWeaponStatRequirementCard::FormatStatValue(EWeaponStatId::None, 1), std::invalid_argument);
}

// Upgrades and levels are counted from different starts, and an error of one between them would
// ask the player for the wrong value. The test works out the rifle's stability from part levels
// and the requirement from upgrades, and expects both to agree.
TEST_F(CWeaponDialogsTest, ACardAsksForWhatTheRifleShowsOnceThePartHasTheUpgradesTheMissionCounts)
{
    const ServerData::CWeaponsConfig weapons;
    const auto& parts = weapons.Tiers().GetWeaponPartsConfig(PlayData().first->Tier());
    // Stability comes from one part only here, so the rifle's stability is that part's.
    ASSERT_EQ(parts.GetCountStateParts(EWeaponStatId::Stability), 1);
    for (const int upgrades : {0, 1, 2})
    {
        // Every other part at its first level, the body with that many upgrades.
        ServerData::CWeaponPartLevels levels;
        // Levels start at one and upgrades at zero: no upgrade is level 1, two upgrades are level
        // 3.
        levels.Insert(EWeaponPartType::Body, upgrades + 1);
        const float rifle = parts.GetStatValue(EWeaponStatId::Stability, levels, ServerData::EWeaponRarity::None);
        // Stands for a stat that was not found. If the requirements list no stability, the value
        // stays at -1 and the comparison below fails.
        float asked = -1;
        for (const auto& [stat, value] : CWeaponStatRequirementCard::RequiredStats(parts, {{EWeaponPartType::Body, upgrades}}))
        {
            if (stat == EWeaponStatId::Stability)
            {
                asked = value;
            }
        }
        EXPECT_FLOAT_EQ(asked, rifle) << upgrades << " upgrades";
    }
}

// Checks the chain from both ends: the comparisons against the part's configured values, then the
// shown cards against the comparisons, and last the text format by itself with fixed numbers.
TEST_F(CWeaponDialogsTest, EachCardNamesItsStatAndSetsTheRiflesValueAgainstTheOneAskedFor)
{
    const ServerData::CWeaponsConfig weapons;
    const auto& parts = weapons.Tiers().GetWeaponPartsConfig(PlayData().first->Tier());
    const auto& rifle = *Player.Get<CUserWeapons>().EquippedWeapon();
    const CWeaponStatRequirementCard::CPartRequirements asked{{EWeaponPartType::Body, 2}};
    const auto comparisons = CWeaponStatRequirementCard::CompareStats(parts, asked, &rifle);
    ASSERT_FALSE(comparisons.empty());
    // The starting rifle's body is at its first level: what it has is the part's first step.
    const auto first = parts.GetPartStatsValues(EWeaponPartType::Body, 0, ServerData::EWeaponRarity::None);
    for (const auto& comparison : comparisons)
    {
        EXPECT_FLOAT_EQ(comparison.Current, *first.Find(comparison.Stat)) << EnumName(comparison.Stat);
    }

    // The weapon's tier equals the chapter's, so no tier card comes first and card i stands for
    // comparison i. With a tier card in front, every index below would be off by one.
    ShowNeeded(asked, false, ChapterDisplayTier());
    const auto shown = Needed().ShownCards();
    ASSERT_EQ(shown.size(), comparisons.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        const auto& comparison = comparisons[i];
        EXPECT_EQ(shown[i]->Name(), ToUpper(EnumName(comparison.Stat))) << "the English name";
        EXPECT_EQ(shown[i]->Value(), CWeaponStatRequirementCard::FormatComparison(comparison));
    }
    ExpectTextsFit(Needed().Object());
    Shot("dialog_weapon_mission_needed_named");

    // The rifle's value shows as short until it has enough; a reload has enough once it is as short as asked.
    struct SCase
    {
        EWeaponStatId Stat;
        float Current;
        float Required;
        const char* Shown;
    };
    // The colour comes from the values themselves and not from their rounded texts, and it wraps
    // the current value alone. Damage of 119.5 against 240 is short, and 240 against 240 is
    // already enough. Reload runs the other way: 4 seconds against 2.8 is short, 1.25 against 1.5
    // is enough.
    for (const auto& [stat, current, required, text] : {SCase{EWeaponStatId::Damage, 119.5f, 240, "<color=#FF6B5A>120</color>/240"},
                                                        SCase{EWeaponStatId::Damage, 240, 240, "<color=#F2F5F8>240</color>/240"},
                                                        SCase{EWeaponStatId::Reload, 4, 2.8f, "<color=#FF6B5A>4.00s</color>/2.80s"},
                                                        SCase{EWeaponStatId::Reload, 1.25f, 1.5f, "<color=#F2F5F8>1.25s</color>/1.50s"}})
    {
        EXPECT_EQ(CWeaponStatRequirementCard::FormatComparison({stat, current, required}), text);
    }
}

// Three dialogs in a row show that spacing and scale are set anew for each one. Cards tighten when
// there is a tier card and the row is long; many cards alone, or a tier card with few others,
// leave spacing 0 and scale 1.
TEST_F(CWeaponDialogsTest, TheCardsFollowEachDialogAndCrowdTogetherOnlyBesideATierCard)
{
    const int tier = ChapterDisplayTier();
    // Same tier: no tier card, and the cards keep their size however many there are.
    ShowNeeded(AllParts(), false, tier);
    ASSERT_EQ(Shown(), EVisualDialogType::WeaponMissionNeeded);
    // Kept for the second dialog, which asks for the same parts and so must show exactly this many
    // stat cards plus the tier card.
    const auto manyCards = Needed().ShownCards().size();
    EXPECT_FALSE(Needed().TierCard().Object().ActiveSelf());
    EXPECT_EQ(Needed().CardSpacing(), 0);
    for (float scale : CardScales())
    {
        EXPECT_EQ(scale, 1);
    }
    // The mission cannot be played past its needs: no play button.
    EXPECT_FALSE(Needed().Object().FindPath("Panel/Buttons/Play")->ActiveInHierarchy());
    ExpectTextsFit(Needed().Object());
    ExpectReadableColumn();
    Shot("dialog_weapon_mission_needed_same_tier");
    // The dialog is closed and settled before the next signal, so that what is read afterwards
    // belongs to the new dialog.
    Dialog().KillThisMenu();
    Settle();

    // Another tier with six or more cards: the row tightens and every card shrinks, the tier card first.
    ASSERT_GE(manyCards, 6u);
    ShowNeeded(AllParts(), true, tier + 1);
    auto shown = Needed().ShownCards();
    ASSERT_EQ(shown.size(), manyCards + 1);
    EXPECT_EQ(shown.front(), &Needed().TierCard());
    // The rifle's tier against the chapter's, as the stat cards set theirs.
    EXPECT_NE(Needed().TierCard().Value().find(">" + ToText(tier + 1) + "</color>/" + ToText(tier)), std::string::npos);
    EXPECT_EQ(Needed().CardSpacing(), -10);
    for (float scale : CardScales())
    {
        EXPECT_FLOAT_EQ(scale, 0.9f);
    }
    // This dialog was sent with canIgnore set, which is what brings the play button back.
    EXPECT_TRUE(Needed().Object().FindPath("Panel/Buttons/Play")->ActiveInHierarchy());
    ExpectReadableColumn();
    Shot("dialog_weapon_mission_needed_crowded");
    Dialog().KillThisMenu();
    Settle();

    // A single part: fewer cards from the same pool, full size beside the tier card.
    ShowNeeded({{EWeaponPartType::Body, 1}}, true, tier + 1);
    shown = Needed().ShownCards();
    // The count includes the tier card.
    EXPECT_LT(shown.size(), 6u);
    EXPECT_TRUE(Needed().TierCard().Object().ActiveSelf());
    EXPECT_EQ(Needed().CardSpacing(), 0);
    for (float scale : CardScales())
    {
        EXPECT_EQ(scale, 1);
    }
    ExpectTextsFit(Needed().Object());
    ExpectReadableColumn();
    Shot("dialog_weapon_mission_needed");
}

// One button serves two destinations. With the weapon on the chapter's tier it leads to the
// upgrade and carries the requirements; on another tier it leads to the tier needed.
TEST_F(CWeaponDialogsTest, TheUpgradeButtonGoesToTheUpgradeOrToTheTierThatTheMissionNeeds)
{
    std::vector<std::string> goTos;
    Player.Bus.Subscribe<CGoToWeaponUpgradeNeededSignal>([&goTos](const CGoToWeaponUpgradeNeededSignal& signal)
                                                         { goTos.push_back("upgrade " + ToText(signal.Data().Requirements.size())); });
    Player.Bus.Subscribe<CGotoWeaponTierNeededSignal>([&goTos](const CGotoWeaponTierNeededSignal& signal)
                                                      { goTos.push_back("tier " + ToText(signal.Data().WeaponTier)); });
    const int tier = ChapterDisplayTier();
    ShowNeeded({{EWeaponPartType::Body, 1}}, false, tier);
    Press(*Needed().Object().FindPath("Panel/Buttons/GoToSlot/GoTo")->GetComponent<OrvaneEngine::CUiButton>());
    Dialog().KillThisMenu();
    Settle();
    ShowNeeded({{EWeaponPartType::Body, 1}}, false, tier + 1);
    Press(*Needed().Object().FindPath("Panel/Buttons/GoToSlot/GoTo")->GetComponent<OrvaneEngine::CUiButton>());
    // The order is that of the two presses. The tier sent is the one the chapter asks for, not the
    // weapon's own, which was one higher.
    EXPECT_EQ(goTos, (std::vector<std::string>{"upgrade 1", "tier " + ToText(tier)}));
    ForgetTheMissingHud();
}

TEST_F(CWeaponDialogsTest, TheReadyDialogsPlayButtonSpendsTheEnergyAndLoadsTheMission)
{
    // Read before the dialog opens, so the last check measures what the button spent whatever
    // amount the player starts with.
    const int energy = User->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::Energy)->Count();
    Player.Bus.Send(CWeaponMissionReadyDialogSignal(PlayData()));
    Settle();
    ASSERT_EQ(Shown(), EVisualDialogType::WeaponMissionReady);
    auto& ready = Content<CWeaponMissionReadyDialogContent>();
    EXPECT_NE(ready.Object().FindPath("Panel/Message")->GetComponent<CUiText>()->Text().find("<sprite name=\"dialogs/tick\">"),
              std::string::npos);
    ExpectTextsFit(ready.Object());
    Shot("dialog_weapon_mission_ready");
    Press(*ready.Object().FindPath("Panel/PlaySlot/Play")->GetComponent<OrvaneEngine::CUiButton>());
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    // Stops the test when nothing was loaded, since the next line reads the first entry.
    ASSERT_EQ(Player.LoadedMissions.size(), 1u);
    EXPECT_EQ(Player.LoadedMissions[0].MissionConfig.get(), PlayData().second);
    EXPECT_EQ(User->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::Energy)->Count(), energy - 1);
}

TEST_F(CWeaponDialogsTest, TheRecommendedUpgradeShowsThePartOrUpgradesItHere)
{
    // All signals below share this counter. It must be 1 after the first press of Upgrade, which
    // also shows that Show did not run the action it was given.
    int upgrades = 0;
    std::vector<EWeaponPartType> shownParts;
    Player.Bus.Subscribe<CGotoRecommendedWeaponPartSignal>([&shownParts](const CGotoRecommendedWeaponPartSignal& signal)
                                                           { shownParts.push_back(signal.Data().PartType); });
    Player.Bus.Send(CRecommendedUpgradeDialogSignal(EWeaponPartType::Scope, [&upgrades] { ++upgrades; }));
    Settle();
    // The same reference is used for all three openings, so the test relies on the content object
    // staying alive and being filled again after the dialog closes.
    auto& recommended = Content<CRecommendedUpgradeDialogContent>();
    ExpectTextsFit(recommended.Object());
    Shot("dialog_recommended_upgrade");
    Press(*recommended.Object().FindPath("Panel/Show")->GetComponent<OrvaneEngine::CUiButton>());
    EXPECT_EQ(shownParts, std::vector<EWeaponPartType>{EWeaponPartType::Scope});
    ForgetTheMissingHud();
    Dialog().KillThisMenu();
    Player.Bus.Send(CRecommendedUpgradeDialogSignal(EWeaponPartType::Scope, [&upgrades] { ++upgrades; }));
    Settle();
    Press(*recommended.Object().FindPath("Panel/Upgrade")->GetComponent<OrvaneEngine::CUiButton>());
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    // Without an upgrade action the button only closes.
    Player.Bus.Send(CRecommendedUpgradeDialogSignal(EWeaponPartType::Scope, nullptr));
    Settle();
    Press(*recommended.Object().FindPath("Panel/Upgrade")->GetComponent<OrvaneEngine::CUiButton>());
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(Shown(), EVisualDialogType::None);
}

} // namespace DialogsTests
