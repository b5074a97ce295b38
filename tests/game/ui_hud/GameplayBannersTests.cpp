#include "platform/ui/text/UiText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "data/values/BonusValue.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/perks/UserPerks.h"
#include "game/ui/gameplay/GameplayPerksTab.h"
#include "game/ui/gameplay/objectives/BossObjectivePanel.h"
#include "game/ui/gameplay/objectives/HiddenWhileScoped.h"
#include "game/ui/gameplay/objectives/IncomingEnemiesPanel.h"
#include "game/ui/gameplay/objectives/MissionObjective.h"
#include "GameplayHudTest.h"

#include <algorithm>

namespace HudTests
{

TEST_F(CGameplayHudTest, TheObjectiveBannerTellsTheMissionOnceTheTutorialIsBehindThePlayer)
{
    auto& banner = *Hud().Object().GetComponentInChildren<CMissionObjective>(true);
    auto& boss = *Hud().Object().GetComponentInChildren<CBossObjectivePanel>(true);
    // The first tutorial mission shows neither banner.
    StartMission();
    Seconds(1.0f);
    EXPECT_FALSE(banner.IsPlaying());
    EXPECT_EQ(banner.Alpha(), 0);
    DeactivateMode();

    CompleteTutorialMission();
    StartMission();
    EXPECT_TRUE(banner.IsPlaying());
    // The band never shows without its title: the first letters are up by the time the band is half faded in.
    const auto& title = Part("StartBanners/Objective/Title").RequireComponent<CUiText>();
    const auto& wave = Part("StartBanners/Objective/Title").RequireComponent<OrvaneEngine::CTextWaveAnim>();
    int framesHalfShown = 0;
    for (int frame = 0; frame < 90; ++frame)
    {
        Frame();
        if (banner.Alpha() >= 0.5f)
        {
            ++framesHalfShown;
            EXPECT_EQ(title.Color().a, 1) << "frame " << frame;
            EXPECT_GT(wave.ScaleOf(0), 0) << "frame " << frame;
        }
    }
    EXPECT_GT(framesHalfShown, 0);
    Seconds(0.9f);
    EXPECT_EQ(banner.Alpha(), 1);
    EXPECT_EQ(banner.Title(), "Take out every hostile");
    EXPECT_FALSE(boss.IsVisible());
    ExpectTextsFit(Part("StartBanners/Objective"));
    Shot("hud_objective");
    // On real time: a frozen mission does not hold it up.
    Player.Scheduler.SetTimeScale(0);
    Seconds(4.6f);
    EXPECT_EQ(banner.Alpha(), 0);
    EXPECT_FALSE(banner.IsPlaying());
    Player.Scheduler.SetTimeScale(1);
}

TEST_F(CGameplayHudTest, TheStartBannersStepAsideWhileScopedAndKeepTheirTime)
{
    CompleteTutorialMission();
    StartMission();
    auto& banner = *Hud().Object().GetComponentInChildren<CMissionObjective>(true);
    auto& aside = *Hud().Object().GetComponentInChildren<CHiddenWhileScoped>(true);
    EXPECT_EQ(aside.Alpha(), 1);
    Seconds(2.5f);
    ASSERT_EQ(banner.Alpha(), 1);
    // The banner stands over the top of the lens: it goes as the scope rises and comes back as it comes down, while
    // its own fade and time run on as they would.
    Player.Bus.Send(CZoomSwitchSignal(true));
    Seconds(0.3f);
    EXPECT_EQ(aside.Alpha(), 0);
    EXPECT_EQ(banner.Alpha(), 1);
    EXPECT_TRUE(banner.IsPlaying());
    Player.Bus.Send(CZoomSwitchSignal(false));
    Seconds(0.3f);
    EXPECT_EQ(aside.Alpha(), 1);
    // A lens that came up stays a moment while the rifle drops: the banners come back only once it has gone.
    Player.Bus.Send(CZoomSwitchSignal(true));
    Player.Bus.Send(CScopeLensSignal(true));
    Seconds(0.3f);
    Player.Bus.Send(CZoomSwitchSignal(false));
    Seconds(0.3f);
    EXPECT_EQ(aside.Alpha(), 0);
    Player.Bus.Send(CScopeLensSignal(false));
    Seconds(0.3f);
    EXPECT_EQ(aside.Alpha(), 1);
    Player.Bus.Send(CZoomSwitchSignal(true));
    Seconds(3.5f);
    EXPECT_EQ(banner.Alpha(), 0);
    EXPECT_FALSE(banner.IsPlaying());
    // A mission that ended scoped leaves the next one's banner in view.
    DeactivateMode();
    StartMission();
    EXPECT_EQ(aside.Alpha(), 1);
}

TEST_F(CGameplayHudTest, LaterWavesDropTheIncomingStripOneAtATime)
{
    auto& strip = *Hud().Object().GetComponentInChildren<CIncomingEnemiesPanel>(true);
    StartMission();
    auto wave = [&](int index) { Player.Bus.Send(CAgentsWaveStartedSignal(index, 3, ServerData::EMissionWaveType::Normal, {})); };
    wave(0);
    Seconds(0.5f);
    EXPECT_FALSE(strip.IsPlaying());
    EXPECT_EQ(strip.Alpha(), 0);

    wave(1);
    Seconds(0.5f);
    EXPECT_TRUE(strip.IsPlaying());
    EXPECT_EQ(strip.Alpha(), 1);
    EXPECT_NEAR(strip.Height(), 140, 0.5f);
    ExpectTextsFit(Part("StartBanners/IncomingEnemies"));
    Shot("hud_incoming");
    // A wave during the strip does not start it again; the one running folds away on time.
    wave(2);
    Seconds(0.2f);
    EXPECT_TRUE(strip.IsPlaying());
    Seconds(2.5f);
    EXPECT_FALSE(strip.IsPlaying());
    EXPECT_EQ(strip.Alpha(), 0);

    // Over the top of the lens it steps aside while the player is scoped, and is back, still running, once he is not.
    auto shown = [this]
    {
        const auto elements = Ui.VisibleElements();
        return std::ranges::any_of(elements, [](const Platform::SUiElementInfo& element) { return element.Text == "ENEMIES INCOMING"; });
    };
    Player.Bus.Send(CZoomSwitchSignal(true));
    Seconds(0.3f);
    wave(3);
    Seconds(0.5f);
    EXPECT_TRUE(strip.IsPlaying());
    EXPECT_FALSE(shown());
    Player.Bus.Send(CZoomSwitchSignal(false));
    Seconds(0.3f);
    EXPECT_TRUE(shown());
}

TEST_F(CGameplayHudTest, AWaveDuringTheObjectiveBannerDropsItsStripBelowTheStartBannersWithAGap)
{
    CompleteTutorialMission();
    StartMission();
    auto& banner = *Hud().Object().GetComponentInChildren<CMissionObjective>(true);
    auto& strip = *Hud().Object().GetComponentInChildren<CIncomingEnemiesPanel>(true);
    Seconds(2.5f);
    ASSERT_EQ(banner.Alpha(), 1);
    auto bottomOf = [this](const std::string& path) { return Part(path).RequireComponent<CRectTransform>().WorldRect().Min.y; };
    const float bannersBottom = std::min(bottomOf("StartBanners/Objective"), bottomOf("StartBanners/BossObjective"));
    auto& stripRect = Part("StartBanners/IncomingEnemies").RequireComponent<CRectTransform>();

    Player.Bus.Send(CAgentsWaveStartedSignal(1, 3, ServerData::EMissionWaveType::Normal, {}));
    // It opens downwards from a top edge that stays clear of both start banners.
    for (int frame = 0; frame < 30; ++frame)
    {
        Frame();
        EXPECT_GE(bannersBottom - stripRect.WorldRect().Max().y, 20) << "frame " << frame;
    }
    EXPECT_EQ(banner.Alpha(), 1);
    EXPECT_EQ(strip.Alpha(), 1);
    EXPECT_NEAR(strip.Height(), 140, 0.5f);
    Shot("hud_objective_and_incoming");
}

TEST_F(CGameplayHudTest, BossAndSurvivalMissionsOpenWithTheBossBannerInstead)
{
    CompleteTutorialMission();
    auto& banner = *Hud().Object().GetComponentInChildren<CMissionObjective>(true);
    auto& boss = *Hud().Object().GetComponentInChildren<CBossObjectivePanel>(true);
    // Without a boss wave the line under the skulls is the general one.
    const std::tuple<ServerData::EMissionType, std::string, std::string> cases[] = {
        {ServerData::EMissionType::Bosses, "<sprite name=\"ui/hud/skull\"> Eliminate the boss <sprite name=\"ui/hud/skull\">",
         "He will not go down easily"},
        {ServerData::EMissionType::Survive, "Mission objective", "Survive every wave"},
    };
    for (const auto& [type, title, subtitle] : cases)
    {
        LoadMode(EnterMission(type));
        Player.Bus.Send(CLoadingScreenHiddenSignal{});
        Seconds(1.2f);
        EXPECT_FALSE(banner.IsPlaying());
        EXPECT_TRUE(boss.IsVisible());
        EXPECT_EQ(boss.Title(), title);
        EXPECT_EQ(boss.Subtitle(), subtitle);
        if (type == ServerData::EMissionType::Bosses)
        {
            ExpectTextsFit(Part("StartBanners/BossObjective"));
            Shot("hud_boss_objective");
        }
        Seconds(3.0f);
        EXPECT_FALSE(boss.IsVisible());
        DeactivateMode();
    }
}

namespace
{

class CPerksTabTest : public CGameplayHudTest
{
protected:
    CGameplayPerksTab& Tab() { return Part("Top/Perks").RequireComponent<CGameplayPerksTab>(); }
    CObject& Icons() { return Part("Top/Perks/Icons"); }
    float IconAlpha(const std::string& name) { return Part("Top/Perks/Icons/" + name).RequireComponent<CCanvasGroup>().Alpha(); }

    void StartMissionWith(std::vector<ServerData::EBonusValueId> ids)
    {
        std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses;
        for (auto id : ids)
        {
            bonuses.push_back(ServerData::CBonusValue::CreateNew(id));
        }
        StartMissionWithBonuses(std::move(bonuses));
    }
    void StartMissionWithBonuses(std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses)
    {
        auto plain = EnterMission();
        CGamePlayMode::SData data;
        data.MissionConfig = std::shared_ptr<const ServerData::CMissionConfig>(std::shared_ptr<void>(), &plain->MissionConfig());
        data.ChapterConfig = &plain->ChapterConfig();
        data.MissionId = plain->MissionId();
        data.MissionVariantConfig = &plain->MissionVariantConfig();
        data.GameplayBonuses = std::move(bonuses);
        LoadMode(std::make_shared<CGamePlayMode>(std::move(data)));
        Player.Bus.Send(CLoadingScreenHiddenSignal{});
        Frame();
    }
    /// Perks come after the first won mission, through either unlock.
    void UnlockPerks(ERemoteConfigKey key = ERemoteConfigKey::PerksUnlockLevel)
    {
        Player.Remote.Overrides[key] = "1";
        auto& campaign = Player.Get<CUserPlayModes>().GetCampaign();
        const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
        campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
    }
};

} // namespace

TEST_F(CPerksTabTest, TheStripShowsOnlyUnlockedPerksThatHaveAnIcon)
{
    using enum ServerData::EBonusValueId;
    // As shipped, perks never unlock.
    StartMissionWith({Silencer, FireAmmo});
    EXPECT_FALSE(Icons().ActiveSelf());
    DeactivateMode();

    UnlockPerks(ERemoteConfigKey::ShopPerksUnlockLevel);
    // The rifle's own bonuses have no icon: the strip names perks only.
    StartMissionWith({WeaponDamage, BonusCash});
    EXPECT_FALSE(Icons().ActiveSelf());
    DeactivateMode();

    StartMissionWith({});
    EXPECT_FALSE(Icons().ActiveSelf());
    DeactivateMode();

    StartMissionWith({Silencer, MagazineSize, FireAmmo});
    ASSERT_TRUE(Icons().ActiveSelf());
    EXPECT_TRUE(Part("Top/Perks/Icons/Silencer").ActiveSelf());
    EXPECT_TRUE(Part("Top/Perks/Icons/FireAmmo").ActiveSelf());
    EXPECT_TRUE(Part("Top/Perks/Icons/MagazineSize").ActiveSelf());
    EXPECT_FALSE(Part("Top/Perks/Icons/ThermalVision").ActiveSelf());
}

TEST_F(CPerksTabTest, EveryPerkAPlayerStartsHasItsIconInTheStrip)
{
    UnlockPerks();
    auto& perks = Player.Get<CUserPerks>();
    for (auto perkId : perks.GetConfiguredPerkIds())
    {
        perks.ActivatePerk(perkId);
    }
    const auto bonuses = perks.GetGameplayData();
    ASSERT_EQ(bonuses.size(), perks.GetConfiguredPerkIds().size());
    StartMissionWithBonuses(bonuses);
    ASSERT_TRUE(Icons().ActiveSelf());
    for (const auto& bonus : bonuses)
    {
        // The strip names each icon after its bonus.
        const std::string name(Platform::EnumName(bonus->Id()));
        EXPECT_TRUE(Part("Top/Perks/Icons/" + name).ActiveSelf()) << name;
    }
}

TEST_F(CPerksTabTest, TheStripOpensFromNothingAndEachIconFadesInAfterTheOneBefore)
{
    using enum ServerData::EBonusValueId;
    UnlockPerks();
    StartMissionWith({Silencer, ThermalVision, ExplosiveAmmo});
    // Three icons of 76 with spacing 8 and paddings of 12.
    ASSERT_EQ(Tab().TargetPositions().size(), 3u);
    EXPECT_FLOAT_EQ(Tab().TargetPositions()[0].x, 12);
    EXPECT_FLOAT_EQ(Tab().TargetPositions()[1].x, 96);
    EXPECT_FLOAT_EQ(Tab().TargetPositions()[2].x, 180);
    EXPECT_FLOAT_EQ(Tab().TargetContainerWidth(), 268);
    EXPECT_FLOAT_EQ(Width("Top/Perks/Icons"), 0);
    EXPECT_EQ(IconAlpha("Silencer"), 0);
    EXPECT_TRUE(Tab().IsExpanding());

    // Half open: the first icon is in, the second three quarters, the third half.
    auto& container = Part("Top/Perks/Icons").RequireComponent<CRectTransform>();
    container.SetSizeDelta(vec2(134, container.SizeDelta().y));
    Tab().UpdateIconPositions();
    EXPECT_FLOAT_EQ(IconAlpha("Silencer"), 1);
    EXPECT_FLOAT_EQ(IconAlpha("ThermalVision"), 0.75f);
    EXPECT_FLOAT_EQ(IconAlpha("ExplosiveAmmo"), 0.5f);
    // The last icon rides the edge until the strip reaches its place.
    EXPECT_FLOAT_EQ(Part("Top/Perks/Icons/ExplosiveAmmo").RequireComponent<CRectTransform>().AnchoredPosition().x, 134 - 76);

    Frames(60);
    EXPECT_FALSE(Tab().IsExpanding());
    EXPECT_FLOAT_EQ(Width("Top/Perks/Icons"), 268);
    EXPECT_EQ(IconAlpha("ExplosiveAmmo"), 1);
    EXPECT_FLOAT_EQ(Part("Top/Perks/Icons/ThermalVision").RequireComponent<CRectTransform>().AnchoredPosition().x, 96);
    Shot("perks_strip");
}

TEST_F(CPerksTabTest, ARetryDuringTheOpeningFoldsTheStripUntilTheMissionIsBack)
{
    UnlockPerks();
    StartMissionWith({ServerData::EBonusValueId::Silencer});
    Frames(25);
    EXPECT_TRUE(Tab().IsExpanding());
    EXPECT_GT(Width("Top/Perks/Icons"), 0);
    Player.Bus.Send(CMissionRetrySignal{});
    EXPECT_FALSE(Tab().IsExpanding());
    EXPECT_FLOAT_EQ(Width("Top/Perks/Icons"), 0);
    Frames(60);
    EXPECT_FLOAT_EQ(Width("Top/Perks/Icons"), 0);
    Player.Bus.Send(CLoadingScreenHiddenSignal{});
    Frames(60);
    EXPECT_FLOAT_EQ(Width("Top/Perks/Icons"), 12 + 76 + 12);
}

} // namespace HudTests
