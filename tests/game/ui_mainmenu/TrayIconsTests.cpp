#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/MenuSignals.h"
#include "engine/widgets/UiButton.h"
#include "data/features/chestroom/ChestRoomConfigBuilder.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/ui/chestroom/ChestRoomTrayIcon.h"
#include "game/ui/common/Tooltip.h"
#include "game/ui/dailyrewards/DailyRewardsTrayIcon.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "MainMenuTestSupport.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace MainMenuTests
{

namespace
{

/// The map's tray column: the daily rewards icon and the chest room's beside it.
class CTrayIconsTest : public CLoadedMainMenuTest
{
protected:
    void SubscribeBeforeLoading() override
    {
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { Opened.push_back(signal.MenuId); });
    }

    CObject& Icon(const std::string& name) const
    {
        CObject* object = Hud().Object().FindPath("Pages/Map/Tray/" + name);
        if (!object)
        {
            throw std::runtime_error("no tray icon " + name);
        }
        return *object;
    }
    bool Shown(const std::string& name) const { return Icon(name).RequireComponent<CCanvasGroup>().Alpha() == 1.0f; }
    bool TakesRoom(const std::string& name) const { return !Icon(name).RequireComponent<CLayoutElement>().IgnoreLayout(); }
    CChestRoomTrayIcon& ChestIcon() const { return Icon("ChestRoom").RequireComponent<CChestRoomTrayIcon>(); }
    /// The chest icon's slots, "o" owned and "-" empty, of those shown.
    std::string Slots() const
    {
        std::string shown;
        for (const auto& entry : ChestIcon().KeyEntries())
        {
            if (entry->Object().ActiveSelf())
            {
                shown += entry->IsOwned().value_or(false) ? "o" : "-";
            }
        }
        return shown;
    }
    void TapIcon(const std::string& name)
    {
        Tap(WindowCentre(Icon(name)));
        Seconds(0.2f);
    }

    std::vector<EMenuId> Opened;
};

TEST_F(CTrayIconsTest, TheChestRoomIconShowsFromTheFirstKeyWithASlotForEachKeyTheRoomAsksFor)
{
    auto& room = User->ChestRoom();
    EXPECT_FALSE(Shown("ChestRoom"));
    EXPECT_FALSE(TakesRoom("ChestRoom"));

    room.AddKey();
    Frame();
    EXPECT_TRUE(Shown("ChestRoom"));
    EXPECT_TRUE(TakesRoom("ChestRoom"));
    EXPECT_EQ(Slots(), "o--");
    Shot("tray_chest_room_one_key");
    TapIcon("ChestRoom");
    EXPECT_EQ(Tooltips, std::vector<std::string>{"ChestRoom.TrayIcon.Tooltip"});
    EXPECT_EQ(Opened, std::vector<EMenuId>{});

    room.AddKey();
    room.AddKey();
    Frame();
    EXPECT_EQ(Slots(), "ooo");
    TapIcon("ChestRoom");
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::ChestRoomMenu});
    // This scene has no room to open.
    EXPECT_EQ(Errors.Count("No menu reference with id 54"), 1);
    Errors.Clear();

    // A room that asks for two keys from now on hides the third slot and keeps it.
    ServerData::CChestRoomConfigBuilder()
        .WithRequiredKeys(2)
        .WithAdKeyRewards({1})
        .AddSlot()
        .AddVariant(ServerData::EValueEntity::SoftCurrency, 5, 10, 1)
        .AddBestPrizeSlot()
        .WithFallback(ServerData::CConsumableValueEntity::HardCurrency(5))
        .Build(Player.Tables.ChestRoom);
    room.ConsumeKeys();
    room.AddKey();
    Frame();
    EXPECT_EQ(ChestIcon().KeyEntries().size(), 3u);
    EXPECT_EQ(Slots(), "o-");

    room.ConsumeKeys();
    Frame();
    EXPECT_FALSE(Shown("ChestRoom"));
    EXPECT_FALSE(TakesRoom("ChestRoom"));
}

TEST_F(CTrayIconsTest, TheDailyRewardsIconWearsTheMenusBadgeUntilTheCalendarClosesOnAClaim)
{
    auto& rewards = User->DailyRewards();
    auto& icon = Icon("DailyRewards").RequireComponent<CDailyRewardsTrayIcon>();
    EXPECT_FALSE(Shown("DailyRewards"));
    EXPECT_FALSE(TakesRoom("DailyRewards"));
    ASSERT_NE(icon.Marker(), nullptr);
    EXPECT_FALSE(icon.Marker()->IsShown());
    // The close-to-tray flight finds the icon by its tutorial rect.
    EXPECT_EQ(Resolve<ITutorialRectsProvider>().GetRect(ETutorialRect::DailyRewardsTrayIcon),
              &Icon("DailyRewards").RequireComponent<CRectTransform>());

    Player.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "true";
    auto& campaign = User->PlayModes().GetCampaign();
    for (const auto& chapter : campaign.AllChapters())
    {
        for (const auto& mission : chapter->GetCampaignMissions())
        {
            if (campaign.GetCumulativeCompletedMissions() <= 14 && !mission->IsComplete())
            {
                campaign.CompleteMission(chapter->Id(), mission->Type(), mission->Index());
            }
        }
    }
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Seconds(0.2f);
    EXPECT_TRUE(Shown("DailyRewards"));
    // Offline, a tap says the rewards need the server, and no badge calls the player.
    EXPECT_FALSE(icon.Marker()->IsShown());
    TapIcon("DailyRewards");
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Tooltip.NotInternetConnection"});
    EXPECT_EQ(Opened, std::vector<EMenuId>{});

    Player.Connect(MorvikTest::CPlayerWorld::StartUnixMs);
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Seconds(0.2f);
    ASSERT_TRUE(rewards.HasUnclaimedReward());
    EXPECT_TRUE(Shown("DailyRewards"));
    EXPECT_TRUE(TakesRoom("DailyRewards"));
    EXPECT_TRUE(icon.Marker()->IsShown());
    Shot("tray_daily_rewards_waiting");
    TapIcon("DailyRewards");
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::DailyRewardsMenu});
    EXPECT_EQ(Errors.Count("No menu reference with id 27"), 1);
    Errors.Clear();

    rewards.ClaimReward(rewards.GetNextUnclaimedReward()->Day());
    // Another menu's closing leaves the icon as it was; the calendar's own closing repaints it.
    Player.Bus.Send(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::SettingsMenu)));
    Frame();
    EXPECT_TRUE(icon.Marker()->IsShown());
    Player.Bus.Send(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DailyRewardsMenu)));
    Frame();
    EXPECT_FALSE(icon.Marker()->IsShown());
    EXPECT_TRUE(Shown("DailyRewards"));
}

/// The map with the game's floating tooltip over it, as the menus' canvas holds it, and a pop-up to open over both.
class CMapTooltipTest : public CMainMenuTest
{
protected:
    void SetUp() override
    {
        AddMenuLayout(EMenuId::RateUsMenu, "popups/rate_us_menu");
        LoadMainMenuScene(TooltipOverlay);
        CompleteTutorialMission();
        // The daily gift and the chest room stand at the column's top, beside where the tooltip shows.
        User->ChestRoom().AddKey();
        Player.Connect(MorvikTest::CPlayerWorld::StartUnixMs);
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

    static SRect InWindow(const CRectTransform& rect, SRect canvasRect)
    {
        const vec2 a = rect.Canvas()->CanvasToWindow(canvasRect.Min);
        const vec2 b = rect.Canvas()->CanvasToWindow(canvasRect.Max());
        return SRect::FromMinMax(glm::min(a, b), glm::max(a, b));
    }
    /// The map's controls the tooltip must leave free: the tray's icons down its sides and the play button.
    std::vector<CObject*> Controls() const
    {
        auto& hud = *Resolve<CGameModeHudManager>().GetHud<CMainMenuHud>(EGameMode::MainMenu);
        std::vector<CObject*> controls;
        for (const char* part : {"Pages/Map/Tray", "Pages/Map/WeaponOfferIcons", "Pages/Map/Play"})
        {
            for (auto* button : hud.Object().FindPath(part)->GetComponentsInChildren<OrvaneEngine::CUiButton>(false))
            {
                if (button->IsInteractable())
                {
                    controls.push_back(&button->Object());
                }
            }
        }
        return controls;
    }
    /// The controls that the tooltip's capsule lies over, or will as it drifts up.
    std::vector<std::string> Covered() const
    {
        auto& capsule = CRectTransform::Of(*Find<CTooltip>().Object().FindPath("Holder/Back"));
        SRect drift = capsule.WorldRect();
        drift.Size.y += 50;
        const SRect covered = InWindow(capsule, drift);
        std::vector<std::string> names;
        for (auto* control : Controls())
        {
            const auto& rect = CRectTransform::Of(*control);
            if (covered.Overlaps(InWindow(rect, rect.WorldRect())))
            {
                names.push_back(control->Name());
            }
        }
        return names;
    }
};

TEST_F(CMapTooltipTest, TheNewRivalsLineKeepsClearOfTheTraysIconsAndThePlayButtonAlsoWhenItOutlivesAPopUp)
{
    ASSERT_GE(Controls().size(), 2u) << "the tray shows the chest room's icon, and the play button";
    Player.Bus.Send(OrvaneEngine::CSignalTooltip("Tooltip.LeagueRefreshed"));
    Seconds(0.3f);
    ASSERT_TRUE(Find<CTooltip>().Object().ActiveInHierarchy());
    EXPECT_EQ(Covered(), std::vector<std::string>{}) << "over the map";
    Shot("map_tooltip");

    // Shown as a pop-up opens, it goes down clear of the pop-up's title; the pop-up closing leaves it over the map.
    Player.Bus.Send(COpenMenuSignal(EMenuId::RateUsMenu, false));
    Player.Bus.Send(OrvaneEngine::CSignalTooltip("Tooltip.LeagueRefreshed"));
    Seconds(0.6f);
    Player.Bus.Send(CCloseMenuSignal(EMenuId::RateUsMenu));
    Seconds(0.6f);
    ASSERT_TRUE(Find<CTooltip>().Object().ActiveInHierarchy());
    EXPECT_EQ(Covered(), std::vector<std::string>{}) << "left over the map by the pop-up";
}

} // namespace
} // namespace MainMenuTests
