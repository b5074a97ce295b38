#include "MainMenuTestSupport.h"

#include "data/campaign/CampaignConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/GameplaySignals.h"
#include "game/messages/LoadingRequests.h"
#include "game/messages/MapSignals.h"
#include "game/messages/UiSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabButton.h"
#include "game/ui/map/MapTabContent.h"
#include "game/ui/map/PlayMissionHandler.h"
#include "game/ui/markers/UiMarker.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/UiText.h"

namespace MainMenuTests
{

namespace
{

class MainMenuHud : public CMainMenuTest
{
protected:
    void SetUp() override
    {
        AddLayout("mainmenu/main_menu_hud");
        AddLayout("mainmenu/marker_important");
        LoadScene("[{id: MainMenu, template: {assetPath: layouts/mainmenu/main_menu_hud.json}}]", R"(
  - name: Markers
    components:
      - type: CMarkersFactory
        fields: {markersData: [{type: Important, template: {assetPath: layouts/mainmenu/marker_important.json}}]}
)");
        Player.Bus.Subscribe<CMainMenuHudTabSwitchedSignal>(
            [this](const CMainMenuHudTabSwitchedSignal& signal)
            {
                Switches.emplace_back(signal.ClosedTab, signal.OpenedTab);
                ActiveTabWhileSwitching = Hud().ActiveTab();
            });
        Player.Bus.Subscribe<CSignalTooltip>([this](const CSignalTooltip& signal) { Tooltips.push_back(signal); });
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { OpenedMenus.push_back(signal.MenuId); });
        Player.Bus.Subscribe<CMissionPlayButtonClicked>([this](const CMissionPlayButtonClicked&) { ++PlayPresses; });
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

    CMainMenuHud& Hud() const { return *Resolve<CGameModeHudManager>().GetHud<CMainMenuHud>(EGameMode::MainMenu); }
    CObject& Find(const std::string& path) const
    {
        CObject* object = Hud().Object().FindPath(path);
        if (!object)
        {
            throw std::runtime_error("no " + path);
        }
        return *object;
    }
    CMainMenuHudTabButton& TabButton(const std::string& name) const
    {
        return Find("TabBar/Buttons/" + name).RequireComponent<CMainMenuHudTabButton>();
    }
    CTabContent& Page(const std::string& name) const { return *Find("Pages/" + name).GetComponent<CTabContent>(); }
    void TapObject(const std::string& path) { Tap(WindowCentre(Find(path))); }
    int Energy() const
    {
        auto energy = User->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::Energy);
        return energy ? energy->Count() : 0;
    }

    std::vector<std::pair<EMainMenuHudTabId, EMainMenuHudTabId>> Switches;
    EMainMenuHudTabId ActiveTabWhileSwitching = EMainMenuHudTabId::None;
    std::vector<CSignalTooltip> Tooltips;
    std::vector<EMenuId> OpenedMenus;
    int PlayPresses = 0;
};

TEST_F(MainMenuHud, OpensOnTheMapWithTheLockedTabsLockedAndTheTextsInPlace)
{
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
    EXPECT_TRUE(Page("Map").IsActive());
    EXPECT_TRUE(Page("Map").CanvasGroup().Alpha() == 1);
    for (const char* hidden : {"Armoury", "Perks", "League", "Store"})
    {
        EXPECT_FALSE(Page(hidden).IsActive()) << hidden;
        EXPECT_EQ(Page(hidden).CanvasGroup().Alpha(), 0) << hidden;
    }
    // Perks and the league open at their levels; the armory and the store are open.
    EXPECT_TRUE(TabButton("Perks").IsLocked());
    EXPECT_TRUE(TabButton("League").IsLocked());
    EXPECT_FALSE(TabButton("Armoury").IsLocked());
    EXPECT_FALSE(TabButton("Store").IsLocked());
    EXPECT_EQ(Find("Pages/Map/Play/Row/Label").RequireComponent<CUiText>().Text(), "PLAY");
    EXPECT_EQ(Find("Pages/Map/Header/Panel/Mission/Number").RequireComponent<CUiText>().Text(), "1");
    EXPECT_TRUE(Switches.empty());
    ExpectTextsFit(Hud().Object());
    Shot("main_menu_map");
}

} // namespace

} // namespace MainMenuTests
