/*
 * Opens the perks pop-up, starts a perk from one of its cards and follows two things over time:
 * the reminder line, which vanishes once a perk runs, and the OK button, which can be pressed only
 * after a delay. The server connection and an advert handler that succeeds are set up first,
 * because starting the perk depends on both. The waits between the checks are chosen to fall on
 * either side of the delay and the fade.
 */
#include "platform/core/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/UiText.h"
#include "engine/time/UnixTime.h"
#include "engine/widgets/UiButton.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/perks/UserPerks.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/ui/perks/PerksPopUpMenu.h"
#include "support/game/GameUiTest.h"

#include <gtest/gtest.h>

namespace
{

using namespace Morvik;
using namespace Platform;

// Never suspends, so the advert is over as soon as the task runs.
CTask<CPlayAdResponse> AnswerAd(bool success)
{
    co_return CPlayAdResponse(success);
}

class CPerksPopUpTest : public GameUiTests::CGameUiTest
{
protected:
    CPerksPopUpTest()
    {
        Player.Remote.Overrides[ERemoteConfigKey::PerksUnlockLevel] = "1";
        LoadMenuScene({{EMenuId::PerksPopUpMenu, "popups/perks_pop_up_menu"}});
    }
    // Paths start at the pop-up's root object, and the menu is looked up afresh on each call.
    CObject& Part(const std::string& path) { return *Find<CPerksPopUpMenu>().Object().FindPath(path); }
};

TEST_F(CPerksPopUpTest, APerkStartedOnItsCardsFadesTheNoPerksLineAndOkWaitsTwoSeconds)
{
    Player.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs());
    Connection->NotifyServerReached();
    Connection->SetServerConnected();
    Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>([](const CPlayAdRequest&, CCancellationToken)
                                                                    { return AnswerAd(true); });
    Player.Bus.Send(COpenMenuSignal(EMenuId::PerksPopUpMenu));
    Seconds(1);
    auto& ok = Part("Table/Action").RequireComponent<CCanvasGroup>();
    // One second after opening is still inside the two-second wait.
    EXPECT_FALSE(ok.Interactable());
    auto& line = Part("Table/Message").RequireComponent<CUiText>();
    EXPECT_EQ(line.Color().a, 1);
    Shot("perks_pop_up");

    SPointerEventData pointer;
    Part("Cards/ReloadSpeed/ActivateReloadSpeed").RequireComponent<OrvaneEngine::CUiButton>().OnPointerClick(pointer);
    // Long enough for the advert's answer to start the perk and for the line to fade out
    // completely.
    Seconds(0.5f);
    EXPECT_TRUE(User->Perks().GetPerkById(ServerData::EPerkId::ReloadSpeed)->IsActive());
    EXPECT_EQ(line.Color().a, 0) << "a running perk leaves nothing to remind of";
    EXPECT_TRUE(Part("Cards/ReloadSpeed/DisableReloadSpeed").ActiveSelf());
    // With the earlier waits this makes 1 + 0.5 + 2 = 3.5 seconds since opening, well past the
    // two-second wait.
    Seconds(2);
    EXPECT_TRUE(ok.Interactable());
    // A script presses it by this name.
    EXPECT_NE(Part("Table/Action").FindChild("Ok"), nullptr);
    Shot("perks_pop_up_running");
}

} // namespace
