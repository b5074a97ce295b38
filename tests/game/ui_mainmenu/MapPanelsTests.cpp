/*
 * Checks the panels over the map's play button: the band naming the mission, the cards of what the
 * rifle lacks, the ready arrows, the header's rewards and the background download bar. Most tests
 * send a mission kind over the bus or call Repaint directly, wait, and then read text, colours and
 * rectangles from the HUD's objects. The fixture starts past the tutorial mission, at the first
 * campaign mission. Waiting matters, since the band's colour fills over time: tests of a finished
 * panel go through Select, and those that look midway send the signal themselves.
 */
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/weapons/EWeaponStatId.h"
#include "data/weapons/WeaponTierConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/messages/ui/MapSignals.h"
#include "game/modes/bundles/BundleBackgroundDownloader.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/map/MapTabContent.h"
#include "game/ui/map/MissionRequirementsPanel.h"
#include "game/ui/map/PlayMissionHandler.h"
#include "game/ui/map/PlayingMissionPanelInfo.h"
#include "game/ui/map/UiBackgroundDownload.h"
#include "game/ui/map/WeaponReadyPanel.h"
#include "support/game/CampaignWins.h"
#include "MainMenuTestSupport.h"

namespace MainMenuTests
{

namespace
{

using ServerData::EMissionType;
using ServerData::EWeaponStatId;

/// The panels over the map's play button, on the main menu of a player past the tutorial mission.
class MapPanels : public CMainMenuTest
{
protected:
    // The tutorial mission is completed before the menu mode loads, so the menu comes up on the
    // campaign's first mission. The half second lets the first fill of the band end; the first
    // test expects it full.
    void SetUp() override
    {
        LoadMainMenuScene();
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

    /// Wins the first campaign mission: the second asks for an upgrade that the starting rifle lacks.
    void WinFirstMission()
    {
        auto& campaign = User->PlayModes().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, 1);
        // Sends the campaign kind again after the win, so that the panels show the second mission
        // and have time to settle before a test reads them.
        Select(EMissionType::Normal, true);
    }

    CMainMenuHud& Hud() const { return *Resolve<CGameModeHudManager>().GetHud<CMainMenuHud>(EGameMode::MainMenu); }
    template <class T>
    T& Panel(const std::string& path) const
    {
        return Hud().Object().FindPath("Pages/Map/MissionPanel/" + path)->RequireComponent<T>();
    }
    CPlayingMissionPanelInfo& Playing() const { return Panel<CPlayingMissionPanelInfo>("PlayingMission"); }
    CMissionRequirementsPanel& Requirements() const { return Panel<CMissionRequirementsPanel>("Requirements"); }
    CWeaponReadyPanel& Ready() const { return Panel<CWeaponReadyPanel>("WeaponReady"); }
    SColor HeaderColor() const
    {
        // The header and the fill are separate images. While a fill runs, the header still has the
        // colour of the mission before.
        return Hud().Object().FindPath("Pages/Map/MissionPanel/PlayingMission/Header")->RequireComponent<CUiImage>().Color();
    }
    float Fill() const
    {
        return Hud().Object().FindPath("Pages/Map/MissionPanel/PlayingMission/Fill")->RequireComponent<CUiImage>().FillAmount();
    }
    void Select(EMissionType type, bool campaign)
    {
        Player.Bus.Send(COnMissionTypeChangedSignal(type, campaign));
        // Longer than the band's fill, so callers find its final colour. A test of the fill itself
        // must not use this method.
        Seconds(0.5f);
    }
    static float DrawnValueSize(const CWeaponStatRequirementCard& card)
    {
        return DrawnTextSize(card.Object().FindPath("Body/Value")->RequireComponent<CUiText>());
    }
    // The card's Body is measured and not its own object, as the body is the part that must stay
    // inside the panel and clear of its neighbours.
    static SRect Body(const CWeaponStatRequirementCard& card) { return CRectTransform::Of(*card.Object().FindPath("Body")).WorldRect(); }
};

TEST_F(MapPanels, TheBandNamesTheMissionOfItsKindAndFillsWithTheKindsColour)
{
    EXPECT_EQ(Playing().Name(), "1. Mission");
    EXPECT_EQ(Playing().MissionType(), EMissionType::Normal);
    EXPECT_EQ(Fill(), 1);
    EXPECT_EQ(HeaderColor(), Playing().TargetColor());

    // A duel is named alone; its colour fills from the left and only then becomes the header's.
    const SColor normal = Playing().TargetColor();
    Player.Bus.Send(COnMissionTypeChangedSignal(EMissionType::Duel, false));
    // Two frames are enough for the name and the target colour to change but not for the fill to
    // end, which is the state checked next.
    Frames(2);
    EXPECT_EQ(Playing().Name(), "Duel");
    EXPECT_NE(Playing().TargetColor(), normal);
    EXPECT_LT(Fill(), 1);
    EXPECT_EQ(HeaderColor(), normal);
    Seconds(0.3f);
    EXPECT_EQ(Fill(), 1);
    EXPECT_EQ(HeaderColor(), Playing().TargetColor());

    // The defend mission counts its own missions; a repaint under way cancels the fill of the one before.
    Player.Bus.Send(COnMissionTypeChangedSignal(EMissionType::Grinding, false));
    Frames(2);
    // Taken while the defend mission's fill is still under way. The boss signal comes before that
    // fill ends, so a fill left running could still paint the header in this colour.
    const SColor grinding = Playing().TargetColor();
    Player.Bus.Send(COnMissionTypeChangedSignal(EMissionType::Bosses, true));
    Seconds(0.5f);
    EXPECT_EQ(Playing().Name(), "1. Boss fight");
    EXPECT_NE(HeaderColor(), grinding);
    EXPECT_EQ(HeaderColor(), Playing().TargetColor());
}

TEST_F(MapPanels, AShortRifleShowsTheCardsOfWhatItLacksAndAReadyOneTheArrows)
{
    // The starting rifle meets the first mission. The ready panel and the requirements exclude
    // each other in each case below.
    EXPECT_TRUE(Ready().IsVisible());
    EXPECT_FALSE(Requirements().IsVisible());
    WinFirstMission();
    EXPECT_EQ(Playing().Name(), "2. Mission");
    auto& handler = Resolve<CPlayMissionHandler>();
    // The rest of the test has meaning only with a rifle that falls short, so a change in the
    // mission's demands stops it here.
    ASSERT_FALSE(handler.IsWeaponReady());
    EXPECT_TRUE(Requirements().IsVisible());
    EXPECT_FALSE(Ready().IsVisible());
    const auto cards = Requirements().ShownCards();
    ASSERT_FALSE(cards.empty());
    // They stand in the header, where they hide no point of the path.
    const SRect header = CRectTransform::Of(*Hud().Object().FindPath("Pages/Map/Header")).WorldRect();
    for (const auto* card : cards)
    {
        EXPECT_FALSE(card->Value().empty());
        const SRect rect = Body(*card);
        // With both opposite corners inside the header, the whole upright rectangle is inside it.
        EXPECT_TRUE(header.Contains(rect.Min) && header.Contains(rect.Max()));
        EXPECT_GE(DrawnValueSize(*card), MinimumTextSize) << card->Value();
    }
    // The rifle is of the chapter's tier, so no tier card.
    EXPECT_FALSE(Requirements().IsTierCardShown());

    // A duel asks nothing of the rifle.
    Select(EMissionType::Duel, false);
    EXPECT_TRUE(Ready().IsVisible());
    EXPECT_FALSE(Requirements().IsVisible());
    Select(EMissionType::Normal, true);
    EXPECT_TRUE(Requirements().IsVisible());
    // The campaign's cards come back in the same number after the duel, neither lost nor doubled.
    EXPECT_EQ(Requirements().ShownCards().size(), cards.size());
}

TEST_F(MapPanels, ABossThatAsksForEveryStatAndTheTierKeepsItsCardsReadableInRowsInsideThePanel)
{
    const int tier = User->Weapons().EquippedWeapon()->Tier();
    const auto& parts = Resolve<ServerData::CWeaponsConfig>().Tiers().GetWeaponPartsConfig(tier);
    const SRect panel = CRectTransform::Of(Requirements().Object()).WorldRect();
    // Paints the list and checks that every card reads at phone size, inside the panel and clear of the others.
    const auto paint = [&](const CWeaponStatRequirementCard::CPartRequirements& requirements, int requiredTier)
    {
        // Calls the panel directly, without a mission, so the list can hold more than the current
        // mission asks for. The rifle's own tier goes first, then the one required.
        Requirements().Repaint(requirements, tier, requiredTier);
        Seconds(0.5f);
        std::vector<const CWeaponStatRequirementCard*> cards = Requirements().ShownCards();
        // ShownCards holds the stat cards alone. The tier card is added so that the same checks
        // cover it, and being last it is what back() returns further down.
        if (Requirements().IsTierCardShown())
        {
            cards.push_back(&Requirements().TierCard());
        }
        std::vector<SRect> bodies;
        for (const auto* card : cards)
        {
            const SRect body = Body(*card);
            // A hair of slack for the float sums of the layout.
            EXPECT_GE(body.Min.x, panel.Min.x - 0.01f) << card->Value();
            EXPECT_LE(body.Max().x, panel.Max().x + 0.01f) << card->Value();
            EXPECT_GE(body.Min.y, panel.Min.y - 0.01f) << card->Value();
            EXPECT_LE(body.Max().y, panel.Max().y + 0.01f) << card->Value();
            EXPECT_GE(DrawnValueSize(*card), MinimumTextSize) << card->Value() << " of " << cards.size();
            // Each body is compared with those before it, so every pair is checked once: the third
            // card against the first and the second.
            for (const SRect& other : bodies)
            {
                EXPECT_FALSE(body.Overlaps(other)) << card->Value();
            }
            // Added after the comparison, or the card would be found to overlap itself.
            bodies.push_back(body);
        }
        ExpectTextsFit(Requirements().Object());
        return bodies;
    };
    // Six stats and the tier: two rows.
    CWeaponStatRequirementCard::CPartRequirements everything;
    for (const auto type : parts.GetAllPartTypes())
    {
        // Asks for every part type with the count that this tier's configuration gives for it,
        // which makes the longest list of stats.
        everything.emplace_back(type, parts.GetCountUpgradesByType(type));
    }
    const auto crowded = paint(everything, tier + 1);
    // Six stats and the tier card make seven. With fewer the list might fit in one row and the
    // comparison of heights below would prove nothing.
    ASSERT_GE(crowded.size(), 7u);
    EXPECT_GT(crowded.front().Min.y, crowded.back().Min.y) << "the last card stands in a lower row";
    Shot("map_header_requirements_crowded");
    // A short list stands in one row at the same size, and the long one after it takes its rows again.
    const auto alone = paint({everything.front()}, tier);
    // Checked before front(), which must not be called on an empty vector. The required tier
    // equals the rifle's here, so no tier card joins the one stat.
    ASSERT_FALSE(alone.empty());
    // Equal widths show that a card left alone does not grow into the free room.
    EXPECT_FLOAT_EQ(alone.front().Size.x, crowded.front().Size.x);
    // The long list is painted a second time to show that the short one left nothing behind in the
    // layout.
    EXPECT_FLOAT_EQ(paint(everything, tier + 1).front().Min.y, crowded.front().Min.y);
}

TEST_F(MapPanels, ARifleOfAnotherTierGetsTheTierCardAfterTheStats)
{
    const int tier = User->Weapons().EquippedWeapon()->Tier();
    // An empty list of stats leaves the tier as the sole difference, so whatever shows comes from
    // the tiers alone.
    Requirements().Repaint({}, tier, tier + 1);
    EXPECT_TRUE(Requirements().ShownCards().empty());
    ASSERT_TRUE(Requirements().IsTierCardShown());
    // The card names the tier required, not the one owned: a rifle of tier 1 would read "2".
    EXPECT_EQ(Requirements().TierCard().Value(), std::to_string(tier + 1));
    EXPECT_FLOAT_EQ(Requirements().TierCard().Scale(), 1.0f) << "drawn at its own size";
    Requirements().Repaint({}, tier, tier);
    EXPECT_FALSE(Requirements().IsTierCardShown());
}

TEST_F(MapPanels, TheHeaderShowsTheDuelsStarsAfterItsRewardsInWhiteWithoutADoubleDay)
{
    Select(EMissionType::Duel, false);
    auto text = [this](int index) -> CUiText&
    {
        return Hud()
            .Object()
            .FindPath("Pages/Map/Header/Panel/Rewards/Reward" + std::to_string(index) + "/Amount")
            ->RequireComponent<CUiText>();
    };
    // The last slot shown holds the stars; the ones after it stay hidden.
    int shown = 0;
    // Amount's parent is the reward slot, and its active flag says whether it is shown. The loop
    // stops at the first hidden slot, so with slots 1 and 2 shown it ends with 2. Slots are
    // numbered from 1.
    for (int i = 1; i <= 3 && text(i).Object().Parent()->ActiveSelf(); ++i)
    {
        shown = i;
    }
    // At zero the lookups below would ask for Reward0, which is not among the slots.
    ASSERT_GT(shown, 0);
    EXPECT_NE(text(shown).Text().find("missionresult/star"), std::string::npos) << text(shown).Text();
    EXPECT_EQ(text(shown).Color(), SColor::White());
    // Back on the campaign, the stars go.
    Select(EMissionType::Normal, true);
    // Goes through all three slots, hidden ones too, so star text left behind in a hidden slot
    // fails as well.
    for (int i = 1; i <= 3; ++i)
    {
        EXPECT_EQ(text(i).Text().find("missionresult/star"), std::string::npos) << i;
    }
}

TEST_F(MapPanels, EveryRewardOfABossBeyondTheLeaguesUnlockShowsItsIconBeforeItsAmount)
{
    // With the league open a boss pays stars beside its cash and gold; each slot names its own icon.
    Player.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "1";
    WinFirstMission();
    Select(EMissionType::Bosses, true);
    std::vector<std::string> shown;
    for (int i = 1; i <= 3; ++i)
    {
        const auto* amount = Hud().Object().FindPath("Pages/Map/Header/Panel/Rewards/Reward" + std::to_string(i) + "/Amount");
        // Only shown slots are collected, so text in a hidden one cannot pass for a reward.
        if (amount->Parent()->ActiveSelf())
        {
            shown.push_back(amount->RequireComponent<CUiText>().Text());
        }
    }
    // Must hold before the three entries are read by index.
    ASSERT_EQ(shown.size(), 3u);
    // rfind with position 0 can match only at the very start, so this tests for a prefix. The
    // space after the tag belongs to it: the amount has to stand apart from its icon.
    EXPECT_EQ(shown[0].rfind("<sprite name=\"icons/soft_cash\"> ", 0), 0u) << shown[0];
    EXPECT_EQ(shown[1].rfind("<sprite name=\"icons/hard_gold\"> ", 0), 0u) << shown[1];
    // A boss's stars use another sprite than the duel's, whose text names missionresult/star.
    EXPECT_EQ(shown[2].rfind("<sprite name=\"icons/star\"> ", 0), 0u) << shown[2];
}

TEST(MapPanelValues, StatsReadAsTheirCardsShowThem)
{
    const std::pair<EWeaponStatId, float> rounded[] = {
        {EWeaponStatId::Damage, 119.6f}, {EWeaponStatId::Magazine, 5}, {EWeaponStatId::Velocity, 880.4f}};
    for (const auto& [stat, value] : rounded)
    {
        // Adding a half and cutting off the fraction rounds to the nearest whole: 119.6 becomes
        // 120.1 and then 120, while 880.4 becomes 880.9 and then 880.
        EXPECT_EQ(CMissionRequirementsPanel::GetFormatValue(stat, value), std::to_string(static_cast<int>(value + 0.5f)));
    }
    // An exact half goes up. Rounding halves to the even number would give 72 here.
    EXPECT_EQ(CMissionRequirementsPanel::GetFormatValue(EWeaponStatId::Stability, 72.5f), "73%");
    EXPECT_EQ(CMissionRequirementsPanel::GetFormatValue(EWeaponStatId::Range, 149.6f), "150m");
    // Reload keeps two decimals, where rounding to whole seconds would hide the difference between
    // rifles.
    EXPECT_EQ(CMissionRequirementsPanel::GetFormatValue(EWeaponStatId::Reload, 1.5f), "1.50s");
    // A stat without a format is refused with an exception, not shown as a bare number.
    EXPECT_THROW(CMissionRequirementsPanel::GetFormatValue(EWeaponStatId::None, 1), std::invalid_argument);
}

/// A background download that the test moves by hand.
class CSteppedDownload final : public IBackgroundBundleDownloadProgress
{
public:
    bool IsRunning() const override { return Running; }
    float DownloadProgress() const override { return Progress; }

    // Starts as running, so that a bar given this download has something to show; the test changes
    // both fields between frames.
    bool Running = true;
    float Progress = 0;
};

TEST_F(MapPanels, TheDownloadBarFillsItsCellsOneAfterAnotherAndGoesOnceTheDownloadEnds)
{
    CObject& object = *Hud().Object().FindPath("Pages/Map/BackgroundDownload");
    auto& bar = object.RequireComponent<CUiBackgroundDownload>();
    // Nothing is fetched in this game: the bar has put itself away.
    EXPECT_FALSE(object.ActiveSelf());
    // Cells are numbered from 1, and the alpha of a cell's image tells how full it is.
    auto alpha = [&object](int cell)
    { return object.FindPath("Track/Cell" + std::to_string(cell))->RequireComponent<CUiImage>().Color().a; };
    auto text = [&object] { return object.FindPath("Percent")->RequireComponent<OrvaneEngine::CUiComponentText>().Text(); };

    CSteppedDownload download;
    // The bar sees later changes through this pointer, so the download has to outlive the bar's
    // last update. It comes before SetActive, since the bar would otherwise wake to the game's own
    // idle download.
    bar.Inject(&download);
    download.Progress = 0.37f;
    object.SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(alpha(1), 1);
    // Four cells share the progress: 0.37 times 4 is 1.48, so the first is full, the second stands
    // at 0.48 and the last two are empty.
    EXPECT_NEAR(alpha(2), 0.48f, 0.01f);
    EXPECT_FLOAT_EQ(alpha(3), 0);
    EXPECT_FLOAT_EQ(alpha(4), 0);
    EXPECT_EQ(text(), "37%");
    download.Progress = 1;
    Frame();
    EXPECT_FLOAT_EQ(alpha(4), 1);
    EXPECT_EQ(text(), "100%");
    // Progress stays at 1. The bar was still there at 100%, so it is the end of the run that puts
    // it away and not the full bar.
    download.Running = false;
    Frame();
    EXPECT_FALSE(object.ActiveSelf());

    // A decimal is written only where there is one: 0.125 gives 12.5%, while 0.37 gave 37% above.
    EXPECT_EQ(CUiBackgroundDownload::ProgressText(0.125f), "12.5%");
    EXPECT_EQ(CUiBackgroundDownload::ProgressText(0), "0%");
}

} // namespace

} // namespace MainMenuTests
