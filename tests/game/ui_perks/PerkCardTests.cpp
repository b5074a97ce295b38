/*
 * Runs the perk cards on the main menu's perks tab, clicking their buttons and following the
 * result to the perk itself, the bus and the count of offered adverts. The fixture's constructor
 * brings the game to the open tab, and its helpers reach a card by the perk's name. Adverts are
 * answered through a source the test holds, so one can be left pending, succeed or fail. Cards and
 * buttons catch up as frames run, which is why most checks follow a Frame call. A derived fixture
 * repeats the setup with one catalogue entry removed, and the last test checks the tab's scrolling
 * arithmetic without a scene.
 */
#include "game/ui/perks/PerkCard.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/tasks/Task.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/time/UnixTime.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/clock/ServerTime.h"
#include "game/config/PerkCardResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/perks/UserPerks.h"
#include "game/shell/RewardedAdOpportunityAggregator.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/perks/PerkCardButton.h"
#include "game/ui/perks/PerksTabContent.h"
#include "support/game/GameUiTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace Morvik;
using namespace Platform;
using ServerData::EPerkId;

// Suspends until the test sets a result on the source. The shared pointer is taken by value, so
// the coroutine itself keeps the source alive while it waits.
CTask<CPlayAdResponse> AnswerAdLater(std::shared_ptr<CCompletionSource<CPlayAdResponse>> response)
{
    co_return co_await response->Wait();
}

class CPerkCardTest : public GameUiTests::CGameUiTest
{
protected:
    /// A perk named here is left out of the card catalogue, as a bad content build would.
    explicit CPerkCardTest(std::optional<EPerkId> withoutCardData = {})
    {
        // The perks tab opens after the first mission.
        Player.Remote.Overrides[ERemoteConfigKey::PerksUnlockLevel] = "1";
        if (withoutCardData)
        {
            // Erased before the scene loads, so the cards are already built without this entry.
            Player.Resources.PerkCards.Erase(*withoutCardData);
        }
        LoadMainMenuScene();
        CompleteTutorialMission();
        auto& campaign = Player.Get<CUserPlayModes>().GetCampaign();
        const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
        // One finished mission meets the unlock level of "1" set above; the tab is asked for only
        // after this and after the menu mode has loaded.
        campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
        Player.Bus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::Perks));
        Seconds(1);
    }

    CObject& Card(const std::string& perk)
    {
        auto* hud = Resolve<CGameModeHudManager>().GetHud<CMainMenuHud>(EGameMode::MainMenu);
        // The perk's enum name is also the name of its scene object: "Silencer" gives
        // "Pages/Perks/List/Cards/Silencer", with the button "ActivateSilencer" under it.
        return *hud->Object().FindPath("Pages/Perks/List/Cards/" + perk);
    }
    CPerkCardButton& Button(const std::string& perk)
    {
        return Card(perk).FindChild("Activate" + perk)->RequireComponent<CPerkCardButton>();
    }
    std::string ButtonText(const std::string& perk)
    {
        return Card(perk).FindChild("Activate" + perk)->FindChild("Label")->RequireComponent<OrvaneEngine::CUiComponentText>().Text();
    }
    void OwnSkipIts(int count)
    {
        Player.Bus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::None, "",
                                              ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::SkipIts, count)));
    }
    void SetServerConnected()
    {
        // A clock that already runs is left alone, so calling this does not undo a time the test
        // has set.
        if (!Player.Get<CServerTime>().IsInitialized())
        {
            Player.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs());
        }
        Connection->NotifyServerReached();
        Connection->SetServerConnected();
    }
    /// Adverts stay on screen until the test answers them.
    std::shared_ptr<CCompletionSource<CPlayAdResponse>> HoldAdverts()
    {
        auto response = std::make_shared<CCompletionSource<CPlayAdResponse>>();
        // Every request gets the same source, so one SetResult answers all of them; Placements
        // shows how many were made.
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [this, response](const CPlayAdRequest& request, CCancellationToken)
            {
                Placements.push_back(request.Placement);
                return AnswerAdLater(response);
            });
        return response;
    }
    void Click(const std::string& perk)
    {
        // Calls the button's handler directly instead of tapping a point in the window, so the
        // card need not be scrolled into view.
        Card(perk).FindChild("Activate" + perk)->RequireComponent<OrvaneEngine::CUiButton>().OnPointerClick(Pointer);
    }
    // Asks the player's perks and not the card, so a check does not depend on what the card has
    // drawn.
    bool Running(EPerkId perk) { return User->Perks().GetPerkById(perk)->IsActive(); }

    // As a member it exists before the constructor's body runs, so it also catches warnings logged
    // while the scene and its cards are built.
    TestSupport::CLogCapture Warnings{Platform::ELogSeverity::Warning};
    std::vector<ServerData::EAdPlacement> Placements;
    SPointerEventData Pointer;
};

TEST_F(CPerkCardTest, TheButtonShowsTheSkipItWhileThePlayerOwnsOneElseTheAdvert)
{
    EXPECT_EQ(Button("Silencer").AppliedState(), CPerkCardButton::EButtonTextState::Ad);
    EXPECT_EQ(ButtonText("Silencer"), std::string(CPerkCardButton::AdIconTag) + " Activate");
    OwnSkipIts(1);
    Frame();
    EXPECT_EQ(Button("Silencer").AppliedState(), CPerkCardButton::EButtonTextState::SkipIts);
    // A different card than before: owning one skip-it switches the others too, as none has been
    // spent yet.
    EXPECT_EQ(ButtonText("ReloadSpeed"), std::string(CPerkCardButton::SkipItIconTag) + " Activate");
    // Outside its tutorial the free card is a card like the others.
    EXPECT_TRUE(Button("ThermalVision").IsTutorialFreeCard());
    EXPECT_EQ(Button("ThermalVision").AppliedState(), CPerkCardButton::EButtonTextState::SkipIts);
}

TEST_F(CPerkCardTest, EveryIdleCardOnScreenIsAnOfferedAdvertAndARunningOneIsNot)
{
    // The aggregator sums up each frame's offers as the frames run.
    auto& aggregator = Resolve<CRewardedAdOpportunityAggregator>();
    Frames(2);
    EXPECT_EQ(aggregator.LastOfferedCount(), 10);
    // One of the ten idle cards starts running, which leaves 10 - 1 = 9 offers.
    User->Perks().ActivatePerk(EPerkId::Silencer);
    Frames(2);
    EXPECT_EQ(aggregator.LastOfferedCount(), 9);
    // Another tab hides them all.
    Player.Bus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::Map));
    Seconds(1);
    EXPECT_EQ(aggregator.LastOfferedCount(), 0);
}

TEST_F(CPerkCardTest, ASecondTapWhileTheAdvertPlaysStartsNothingMore)
{
    SetServerConnected();
    auto advert = HoldAdverts();
    Click("FireAmmo");
    Frame();
    Click("FireAmmo");
    Frame();
    EXPECT_EQ(Placements, std::vector{ServerData::EAdPlacement::PerkActivation}) << "one advert for one tap's worth";
    // The first click is still waiting for the held advert, and the perk must not start before the
    // answer comes.
    EXPECT_TRUE(Button("FireAmmo").IsClickRunning());
    EXPECT_FALSE(Running(EPerkId::FireAmmo));
    // Releases the waiting click; the frames after it let the flow resume and start the perk.
    advert->SetResult(CPlayAdResponse(true));
    Frames(2);
    EXPECT_TRUE(Running(EPerkId::FireAmmo));
    EXPECT_FALSE(Button("FireAmmo").IsClickRunning());
    // Once the flow is over the card takes taps again (hidden while running, so the model is asked directly).
    EXPECT_TRUE(Card("FireAmmo").RequireComponent<CPerkCard>().IsTimerActive());
}

TEST_F(CPerkCardTest, AFailedAdvertOrNoServerStartsNothing)
{
    auto advert = HoldAdverts();
    // Shared with the handler, because the bus belongs to the fixture and outlives the locals of
    // the test.
    auto tooltips = std::make_shared<std::vector<std::string>>();
    Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([tooltips](const OrvaneEngine::CSignalTooltip& tip)
                                                       { tooltips->push_back(tip.Content); });
    // No server has been connected yet, so the click has to end in the tooltip before any advert
    // is asked for.
    Click("Silencer");
    Frames(2);
    EXPECT_EQ(*tooltips, std::vector<std::string>{"Tooltip.NotInternetConnection"});
    EXPECT_TRUE(Placements.empty());

    SetServerConnected();
    Click("Silencer");
    Frame();
    advert->SetResult(CPlayAdResponse(false));
    Frames(2);
    // The advert was asked for this time, so it is the failed answer and not the connection that
    // keeps the perk from starting.
    EXPECT_EQ(Placements.size(), 1u);
    EXPECT_FALSE(Running(EPerkId::Silencer));
    EXPECT_FALSE(Button("Silencer").IsClickRunning());
}

TEST_F(CPerkCardTest, ARunningPerkCountsDownOnThePerksClockAndFlipsBackOnceWhenItEnds)
{
    auto ended = std::make_shared<std::vector<CPerkStatusChangedSignal>>();
    Player.Bus.Subscribe<CPerkStatusChangedSignal>([ended](const CPerkStatusChangedSignal& signal) { ended->push_back(signal); });
    auto dialogs = std::make_shared<int>(0);
    Player.Bus.Subscribe<CDisablePerkDialogSignal>([dialogs](const CDisablePerkDialogSignal&) { ++*dialogs; });
    User->Perks().ActivatePerk(EPerkId::MagazineSize);
    // Drops whatever the activation itself sent, so the count of one further down is about the
    // perk's end alone.
    ended->clear();
    Frame();
    auto& card = Card("MagazineSize").RequireComponent<CPerkCard>();
    EXPECT_TRUE(card.IsTimerActive());
    // The card shows either the activate button or the disable button, depending on whether the
    // perk runs.
    EXPECT_FALSE(Card("MagazineSize").FindChild("ActivateMagazineSize")->ActiveSelf());
    CObject& disable = *Card("MagazineSize").FindChild("DisableMagazineSize");
    EXPECT_TRUE(disable.ActiveSelf());
    auto& countdown = Card("MagazineSize").FindChild("Timer")->FindChild("Time")->RequireComponent<CMorvikCountdown>();
    EXPECT_EQ(countdown.TargetTimeInMs(), static_cast<std::int64_t>(User->Perks().GetPerkById(EPerkId::MagazineSize)->ActiveUntilTime()));
    // The click only asks for a dialog. The perk keeps running, and the rest of the test relies on
    // that.
    disable.RequireComponent<OrvaneEngine::CUiButton>().OnPointerClick(Pointer);
    EXPECT_EQ(*dialogs, 1);

    // The server's clock may run apart from the device's; the card follows the one the perk is tested on.
    Player.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs() + 3'600'000);
    Frame();
    // The server's clock is now 3,600,000 ms, one hour, ahead. The perk ends within the eight
    // minutes advanced below, so a countdown measured on the server's clock would already be past
    // its end, while on the device's clock more than a minute remains.
    EXPECT_GT(countdown.SecondsLeft(), 60.0f);
    // Moves the device's clock past the perk's end without waiting for it.
    CDeviceClock::Advance(std::chrono::minutes(8));
    Frame();
    EXPECT_FALSE(card.IsTimerActive());
    EXPECT_TRUE(Card("MagazineSize").FindChild("ActivateMagazineSize")->ActiveSelf());
    // Further frames give a card that repeats its signal the chance to do so before the signals
    // are counted.
    Frames(3);
    // The button shown again still tells the advert a tap costs.
    EXPECT_EQ(ButtonText("MagazineSize"), std::string(CPerkCardButton::AdIconTag) + " Activate");
    // An ASSERT, because front() below needs an entry to read.
    ASSERT_EQ(ended->size(), 1u) << "the card says it once, not every frame";
    EXPECT_EQ(ended->front().PerkId, EPerkId::MagazineSize);
    EXPECT_FALSE(ended->front().Activated);
}

TEST_F(CPerkCardTest, EveryCardOfTheTabHasItsNameAndIcon)
{
    // Goes by the configured perks and not by a fixed list, so a perk added to the config needs a
    // card of its name in the scene.
    for (const auto perk : User->Perks().GetConfiguredPerkIds())
    {
        const std::string name(EnumName(perk));
        auto& card = Card(name).RequireComponent<CPerkCard>();
        EXPECT_EQ(card.PerkId(), perk);
        EXPECT_FALSE(card.Description().starts_with("PerkCard")) << name;
    }
    EXPECT_EQ(Card("ThermalVision").RequireComponent<CPerkCard>().Description(), "Thermal vision") << "a name from the language file";
}

// TEST_F builds its fixture without arguments, so the perk to leave out is passed on by a derived
// class.
class CPerkCardWithoutDataTest : public CPerkCardTest
{
protected:
    CPerkCardWithoutDataTest() : CPerkCardTest(EPerkId::FireAmmo) {}
};

TEST_F(CPerkCardWithoutDataTest, APerkMissingFromTheCatalogueGetsAWorkingCardAndALogLine)
{
    // The line was logged during setup, and exactly once for the one missing entry.
    EXPECT_EQ(Warnings.Count("no card data for the perk FireAmmo"), 1);
    auto& card = Card("FireAmmo").RequireComponent<CPerkCard>();
    // The name does not come from the erased entry, so the card still has one to show.
    EXPECT_EQ(card.Description(), "Fire ammo");
    User->Perks().ActivatePerk(EPerkId::FireAmmo);
    Frame();
    EXPECT_TRUE(card.IsTimerActive()) << "the card still follows its perk";
}

TEST(CPerksTabCentringTest, TheTutorialsCardStandsInTheMiddleAsFarAsTheListReaches)
{
    struct SCase
    {
        // Expected is how far the content is scrolled: the distance that puts the card's centre in
        // the middle of the viewport, kept between 0 and Content - Viewport.
        float CardCentre, Viewport, Content, Expected;
    };
    // Centres are measured down from the content's top, so they are negative.
    for (const SCase& c :
         {SCase{-1500, 1000, 3000, 1000}, SCase{-200, 1000, 3000, 0}, SCase{-2900, 1000, 3000, 2000}, SCase{-600, 1224, 1224, 0}})
    {
        // For the first case 1500 - 1000 / 2 = 1000, which is in range. The second gives 200 - 500
        // = -300 and stops at 0; the third gives 2900 - 500 = 2400 and stops at 3000 - 1000 =
        // 2000. In the last the content just fills the viewport, so 0 is the only position.
        EXPECT_EQ(CPerksTabContent::CentredContentPosition(c.CardCentre, c.Viewport, c.Content), c.Expected) << c.CardCentre;
    }
}

} // namespace
