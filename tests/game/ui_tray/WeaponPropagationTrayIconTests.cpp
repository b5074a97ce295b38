/*
 * Drives the rifle promotion icon through its life: set with a candidate, pulsing, badged, tapped,
 * parked and set again. The fixture makes one icon through the HUD's factory, so a test only has
 * to call Set before it reads the weapon, the picture or the badge. Weapon choice comes from
 * CWeaponPropagationHelper, and the badge hangs on a remote config override and a user variable
 * that the fixture turns on and tests change midway. A tap is observed from outside, through the
 * bus signal collected in Shown and the analytics event names. The last test leaves that icon
 * alone and reads the HUD's tray bar instead.
 */
#include "game/ui/tray/offers/WeaponPropagationTrayIcon.h"

#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/contexts/ObjectContext.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/values/EGlobalVariable.h"
#include "data/weapons/WeaponConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "game/ui/tray/TrayIconCandidateData.h"
#include "game/ui/tray/TrayIconFactory.h"
#include "game/ui/tray/TrayIconsBar.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

namespace WeaponPropagationTrayIconTests
{

using namespace GameUiTests;
using namespace Morvik;
using ServerData::EGlobalVariable;

/// The main menu's HUD, and the promotion icon made from its shipped template by the HUD's tray icon factory.
class CWeaponPropagationTrayIconTest : public CGameUiTest
{
protected:
    CWeaponPropagationTrayIconTest()
    {
        AddRiflePictures();
        LoadMainMenuScene();
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        // The badge needs both this variant and the variable on the next line; with either one off
        // its count is 0.
        Player.Remote.Overrides[ERemoteConfigKey::WeaponHcPriceScalingVariant] = "2";
        User->GlobalVariables().SetVariable(EGlobalVariable::EnableWeaponTrayIconScaleMarker, true);
        auto& hud = Find<CMainMenuHud>();
        auto& factory = hud.Object().RequireComponent<OrvaneEngine::CObjectContext>().Container().Resolve<CTrayIconFactory>();
        Cell = &hud.Object().CreateChild("Cell");
        Cell->AddComponent<Platform::CRectTransform>();
        // The cast is to a reference, so a factory that made another kind of icon would throw here
        // and no test body would run on it.
        Icon = &dynamic_cast<CWeaponPropagationTrayIcon&>(factory.CreateIcon(CTrayIconKind::Of<CWeaponPropagationTrayIcon>(), *Cell));
        Player.Bus.Subscribe<CGoToArmoryToShowWeaponSignal>([this](const CGoToArmoryToShowWeaponSignal& signal)
                                                            { Shown.push_back(signal.Data().WeaponCfg); });
    }
    // The punch scales the Rifle child, so its x scale is the measure; 1 is the size at rest.
    float ImageScale() const { return Icon->Object().FindChild("Rifle")->Transform().LocalScale().x; }
    Platform::CUiImage& Picture() const { return Icon->Object().FindChild("Rifle")->RequireComponent<Platform::CUiImage>(); }

    Platform::CObject* Cell = nullptr;
    CWeaponPropagationTrayIcon* Icon = nullptr;
    // Configs carried by the armory signals, in the order sent. They are not owned, and tests
    // compare them by address with the icon's weapon.
    std::vector<const ServerData::CWeaponConfig*> Shown;
};

TEST_F(CWeaponPropagationTrayIconTest, ItShowsTheChaptersRifleForGoldPulsingAfterItsDelayAndParkedItStopsPulsing)
{
    Icon->SetTarget(Cell->RequireComponent<Platform::CRectTransform>());
    Icon->Set(CTrayIconCandidateData(CTrayIconKind::Of<CWeaponPropagationTrayIcon>()));
    EXPECT_EQ(Icon->LayoutHeight(), 32);
    EXPECT_EQ(Icon->GetIconType(), CTrayIconKind::Of<CWeaponPropagationTrayIcon>());
    ASSERT_NE(Icon->Weapon(), nullptr);
    EXPECT_EQ(Icon->Weapon(), Resolve<CWeaponPropagationHelper>().GetCurrentWeaponForChapter());
    EXPECT_TRUE(Picture().IsEnabled());
    // The sprite key is "weapons/" followed by the enum name of the weapon's id.
    EXPECT_EQ(Picture().Sprite(), Ui.Sprites().Find("weapons/" + std::string(Platform::EnumName(Icon->Weapon()->Id()))));
    ASSERT_TRUE(Icon->IsPulsing());
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(ImageScale(), 1.0f) << "the first punch waits five seconds";
    // 4.5 and 0.6 make 5.1 seconds, just past the five second delay, so the scale is caught early
    // in the first punch.
    Seconds(0.6f);
    EXPECT_GT(ImageScale(), 1.0f);
    Seconds(2);
    EXPECT_TRUE(Icon->IsPulsing()) << "it punches on without end";

    Icon->SetActive(false);
    EXPECT_FALSE(Icon->IsPulsing());
    EXPECT_FALSE(Icon->Object().ActiveSelf());
    // Set again from the pool, it starts over with its full delay.
    Icon->Set(CTrayIconCandidateData(CTrayIconKind::Of<CWeaponPropagationTrayIcon>()));
    // Parking can cut a punch off at some larger scale, so Set has to put the picture back to 1 or
    // the reused icon would begin its delay too big.
    EXPECT_FLOAT_EQ(ImageScale(), 1.0f);
    EXPECT_TRUE(Icon->IsPulsing());
}

TEST_F(CWeaponPropagationTrayIconTest, ARifleWithoutAPictureLeavesTheDiscBareRatherThanABlankBox)
{
    ASSERT_NE(Resolve<CWeaponPropagationHelper>().GetCurrentWeaponForChapter(), nullptr);
    const auto rifle = Resolve<CWeaponPropagationHelper>().GetCurrentWeaponForChapter()->Id();
    // Copied before the erase, which destroys the stored entry; the copy is moved back in for the
    // second half. Only the resource entry goes, so the icon still has a rifle to promote but no
    // picture for it.
    auto config = *Player.Resources.Weapons.Find(rifle);
    Player.Resources.Weapons.Erase(rifle);
    // Capturing has to begin before Set, since the warning is logged while Set looks for the
    // picture.
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    Icon->Set(CTrayIconCandidateData(CTrayIconKind::Of<CWeaponPropagationTrayIcon>()));
    EXPECT_FALSE(Picture().IsEnabled()) << "an image with no sprite draws white";
    EXPECT_TRUE(warnings.Contains("no picture of")) << "a rifle the game cannot show is said";
    // With its picture back, the next showing has it.
    Player.Resources.Weapons.Insert(rifle, std::move(config));
    // The image was disabled by the last Set, so this one must enable it again as well as assign
    // the sprite.
    Icon->Set(CTrayIconCandidateData(CTrayIconKind::Of<CWeaponPropagationTrayIcon>()));
    EXPECT_TRUE(Picture().IsEnabled());
    EXPECT_NE(Picture().Sprite(), nullptr);
}

TEST_F(CWeaponPropagationTrayIconTest, ItsBadgeCountsThePriceVariantUntilTheFirstTapWhichShowsTheRifleInTheArmory)
{
    Icon->Set(CTrayIconCandidateData(CTrayIconKind::Of<CWeaponPropagationTrayIcon>()));
    ASSERT_NE(Icon->Weapon(), nullptr);
    // The count is the variant's own number: "2" gives 2.
    EXPECT_EQ(Icon->MarkerCount(), 2);
    Player.Remote.Overrides[ERemoteConfigKey::WeaponHcPriceScalingVariant] = "0";
    // No Set comes between the override and this check, so the count is read from the remote
    // config when asked and not kept from the last Set.
    EXPECT_EQ(Icon->MarkerCount(), 0) << "a variant of 0 hides it";
    Player.Remote.Overrides[ERemoteConfigKey::WeaponHcPriceScalingVariant] = "2";
    ASSERT_NE(Icon->Marker(), nullptr);
    Icon->Marker()->Refresh();
    EXPECT_TRUE(Icon->Marker()->IsShown());
    // The badge rests while another tab is open and comes back with the map.
    Player.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    EXPECT_FALSE(Icon->Marker()->IsShown());
    // The signal names the opened tab first and the one left second, so this is the return from
    // the armory to the map.
    Player.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    EXPECT_TRUE(Icon->Marker()->IsShown());

    Platform::SPointerEventData click;
    Icon->Button().OnPointerClick(click);
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0], Icon->Weapon());
    // The tap stores its effect in the user's variable, so the count falls to 0 although the
    // variant is still "2".
    EXPECT_FALSE(User->GlobalVariables().GetOrCreate(EGlobalVariable::EnableWeaponTrayIconScaleMarker).BoolValue());
    EXPECT_EQ(Icon->MarkerCount(), 0);
    Icon->Marker()->Refresh();
    EXPECT_FALSE(Icon->Marker()->IsShown()) << "the first tap clears it for good";
    // Comparing the whole list also proves that showing the icon and switching tabs sent no event
    // of their own.
    EXPECT_EQ(Analytics.EventNames(), std::vector<std::string>{"WeaponPromoClickthrough"});
}

TEST_F(CWeaponPropagationTrayIconTest, TheBarShowsThePromotionLastWhileTheChapterSellsARifleForGoldAndItsSwitchIsOn)
{
    auto& bar = Find<CTrayIconsBar>();
    // Collects the type names of the bar's icons in display order. They are copied into strings,
    // so a list taken earlier stays valid after the bar is refreshed.
    auto kinds = [&bar]
    {
        std::vector<std::string> shown;
        for (const auto& icon : bar.TrayIcons())
        {
            shown.push_back(icon->GetIconType().FullName());
        }
        return shown;
    };
    // Sixteen wins bring the campaign to a chapter with a rifle to buy, which the assertion below
    // confirms before the bar is judged. The bar takes up the new progress on Refresh.
    MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), 16);
    bar.Refresh();
    ASSERT_TRUE(Resolve<CWeaponPropagationHelper>().CanBuyWeaponInChapter());
    ASSERT_FALSE(kinds().empty());
    EXPECT_EQ(kinds().back(), "Morvik::CWeaponPropagationTrayIcon");
    Player.Remote.Overrides[ERemoteConfigKey::WeaponForHcTrayIcon] = "false";
    bar.Refresh();
    const auto after = kinds();
    // Searches the whole list and not just its end, so an icon that had merely moved would still
    // fail.
    EXPECT_TRUE(std::ranges::find(after, "Morvik::CWeaponPropagationTrayIcon") == after.end());
}

} // namespace WeaponPropagationTrayIconTests
