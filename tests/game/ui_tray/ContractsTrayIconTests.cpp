/*
 * Drives the contracts icon of the main menu's tray with a simulated player and checks when it
 * shows, what its two badges count and which menu a tap opens. The fixture finishes the tutorial
 * mission and loads the main menu mode, without winning further missions or connecting. The tests
 * then win missions, override the remote config and connect, and load the mode again before they
 * read the icon. Menu openings are gathered from the bus, so a tap is judged by the signal it
 * sends.
 */
#include "game/ui/tray/ContractsTrayIcon.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/contracts/UserContracts.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <memory>
#include <vector>

namespace ContractsTrayIconTests
{

using namespace GameUiTests;
using namespace Morvik;
using ServerData::EContractId;
using ServerData::EContractType;

/// The main menu with the map's tray column, with the shipped unlock at 25 missions.
class CContractsTrayIconTest : public CGameUiTest
{
protected:
    CContractsTrayIconTest()
    {
        AddMenuLayout(EMenuId::ContractsMenu, "contracts/contracts_menu");
        // The event tab's points counter is where the event points' particles land.
        AddLayout("topbar/reward_particles");
        LoadMainMenuScene(R"(
  - name: ParticlesCanvas
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - {include: topbar/reward_particles, name: RewardParticles}
)");
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { Opened.push_back(signal.MenuId); });
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

    CContractsTrayIcon& Icon() const { return Find<CContractsTrayIcon>(); }
    // Asked beside IsShown, because an icon can be invisible and still leave a gap in the column.
    bool TakesRoom() const { return !Icon().Object().RequireComponent<Platform::CLayoutElement>().IgnoreLayout(); }
    // Loads the mode again after connecting, so missions and overrides that the icon should see on
    // that load must be set before this call.
    void Connect()
    {
        Player.Connect(MorvikTest::CPlayerWorld::StartUnixMs);
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

    std::vector<EMenuId> Opened;
};

TEST_F(CContractsTrayIconTest, HiddenBefore25MissionsOrWithoutTheServerThenBadgedForNewListsAndClaims)
{
    MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), 24);
    // 24 wins are one short of the unlock, so the icon stays hidden although the server is now
    // connected.
    Connect();
    EXPECT_FALSE(Icon().IsShown());
    EXPECT_FALSE(TakesRoom());
    EXPECT_EQ(Icon().ClaimableCount(), 0);

    MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), 1);
    // The 25th win alone is not checked: the map is entered anew first, as after a mission.
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Seconds(0.5f);
    ASSERT_TRUE(User->Contracts().HasContracts());
    EXPECT_TRUE(Icon().IsShown());
    EXPECT_TRUE(TakesRoom());
    EXPECT_EQ(Icon().NewContractsCount(), 1);
    ASSERT_TRUE(Icon().NoticeMarker());
    EXPECT_TRUE(Icon().NoticeMarker()->IsShown());
    EXPECT_EQ(Icon().ClaimableCount(), 0);

    // A finished daily and weekly headshot contract count two.
    Player.Bus.ProcessTask(CAddContractProgressRequest(EContractId::GetXHeadshots, 500));
    Frame();
    EXPECT_EQ(Icon().ClaimableCount(), 2);
    ASSERT_TRUE(Icon().ImportantMarker());
    EXPECT_TRUE(Icon().ImportantMarker()->IsShown());

    // Neither badge reaches above the icon, where the plate of the icon above hangs.
    const float top = Platform::CRectTransform::Of(Icon().Object()).WorldRect().Max().y;
    for (const auto* marker : {Icon().ImportantMarker(), Icon().NoticeMarker()})
    {
        // World y grows upwards, so the top edge is Max().y; a badge level with the icon's top
        // still passes.
        EXPECT_LE(Platform::CRectTransform::Of(marker->Object()).WorldRect().Max().y, top) << marker->Object().Parent()->Name();
    }

    Tap(WindowCentre(Icon().Object()));
    Seconds(0.2f);
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::ContractsMenu});
    // The list looked at, the new-list badge goes as the menu leaves; the claims stay badged.
    Player.Bus.Send(CCloseMenuSignal(EMenuId::ContractsMenu));
    Seconds(1.0f);
    EXPECT_EQ(Icon().NewContractsCount(), 0);
    ASSERT_TRUE(Icon().NoticeMarker());
    EXPECT_FALSE(Icon().NoticeMarker()->IsShown());
    EXPECT_TRUE(Icon().ImportantMarker()->IsShown());
}

TEST_F(CContractsTrayIconTest, SwitchedOffByTheRemoteLevelZeroWhateverTheMissions)
{
    // Zero means switched off, not unlocked from the start. The 40 wins are past the shipped 25 as
    // well, so a shown icon would mean the zero was read as a level or ignored.
    Player.Remote.Overrides[ERemoteConfigKey::ContractsUnlockLevel] = "0";
    MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), 40);
    Connect();
    EXPECT_FALSE(Icon().IsShown());
    EXPECT_FALSE(TakesRoom());
}

} // namespace ContractsTrayIconTests
