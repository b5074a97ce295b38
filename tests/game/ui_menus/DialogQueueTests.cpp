#include "MenusTestSupport.h"

#include "game/messages/DialogSignals.h"
#include "game/messages/LoadingSignals.h"
#include "game/messages/MenuSignals.h"
#include "game/ui/dialogs/DialogMenu.h"
#include "game/ui/menus/DialogMenuHandler.h"

namespace MenusTests
{

namespace
{

/// The dialog menu with a fade, so its close takes frames and leaves the active list only at its end.
class CDialogQueueTest : public CMenusTest
{
protected:
    CDialogQueueTest()
    {
        AddMenuTemplate("menus/DialogMenu", R"(
name: DialogMenu
components:
  - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
  - {type: CCanvas}
  - {type: CGraphicRaycaster}
  - {type: CCanvasGroup}
  - {type: CCanvasMenuActivator}
  - {type: CDialogMenu, fields: {strategies: ['.#CBlendMenuStrategy']}}
  - type: CBlendMenuStrategy
    fields: {openAnim: {alphaAnimCurve: {ease: Linear}, duration: 0.2}, closeAnim: {alphaAnimCurve: {ease: Linear, from: 1, to: 0}, duration: 0.2}}
)",
                        EMenuId::DialogMenu);
        LoadScene();
    }
    ~CDialogQueueTest() override { Warnings.clear(); }

    CDialogMenu& Dialog() { return Manager().GetMenu<CDialogMenu>(static_cast<int>(EMenuId::DialogMenu)); }
    /// The type the dialog menu shows, or None while it is closed.
    EVisualDialogType Shown()
    {
        if (Dialog().State() == EMenuState::Closed || !Dialog().Signal())
        {
            return EVisualDialogType::None;
        }
        return Dialog().Signal()->VisualDialogType();
    }
    void Activate() { Player.Bus.Send(CGameModeActivatedSignal(std::make_shared<CMainMenuGameMode>())); }
    void Deactivate() { Player.Bus.Send(CGameModeDeactivatedSignal(std::make_shared<CMainMenuGameMode>(), EGameMode::GamePlay)); }
    /// What a dialog's content does when the player answers.
    void CloseItself() { Player.Bus.Send(CCloseMenuSignal(EMenuId::DialogMenu)); }
    void Settle() { Seconds(0.5f); }
    CDialogMenuHandler& Handler() { return Resolve<CDialogMenuHandler>(); }
};

} // namespace

TEST_F(CDialogQueueTest, DialogsRaisedWhileLoadingWaitAndFollowEachOtherOnceTheModeIsActive)
{
    Player.Bus.Send(CSendUsFeedbackDialogSignal{});
    Player.Bus.Send(CEnergyRunningLowDialogSignal{});
    Player.Bus.Send(CAccountDeletionDialogSignal{});
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    EXPECT_EQ(Handler().QueuedCount(), 3u);

    Activate();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::SendUsFeedback);
    // One dialog at a time: a new one waits behind the others.
    Player.Bus.Send(CServerErrorDialogSignal(static_cast<EErrorCode>(1)));
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::SendUsFeedback);
    EXPECT_EQ(Handler().QueuedCount(), 3u);

    // The content closes the menu while it is still active; the next comes once it has closed, with no other trigger.
    CloseItself();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::EnergyRunningLow);
    CloseItself();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::AccountDeletion);
    CloseItself();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::ServerError);
    CloseItself();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    EXPECT_EQ(Handler().QueuedCount(), 0u);
    // Between modes dialogs wait again, and the close of another menu does not show them.
    Deactivate();
    Player.Bus.Send(CEnergyRunningLowDialogSignal{});
    Player.Bus.Send(CCloseMenuSignal(EMenuId::PauseMenu));
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    EXPECT_EQ(Handler().QueuedCount(), 1u);
}

TEST_F(CDialogQueueTest, ABundleFailureIsShownAtOnceAheadOfOlderDialogsWhileLoading)
{
    Player.Bus.Send(CSendUsFeedbackDialogSignal{});
    Player.Bus.Send(CBundleDownloadFailedSignal(false));
    Settle();
    // The loader waits on this one answer; the older dialog waits for the mode.
    EXPECT_EQ(Shown(), EVisualDialogType::BundleDownloadFailed);
    EXPECT_EQ(Handler().QueuedCount(), 1u);
    CloseItself();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    Activate();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::SendUsFeedback);
}

TEST_F(CDialogQueueTest, SomeDialogsOpenAtOnceAndAVersionWithNothingWrongIsDropped)
{
    Player.Bus.Send(CNoInternetConnectionDialogSignal(nullptr));
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::NoInternetConnection);
    EXPECT_EQ(Handler().QueuedCount(), 0u);

    Player.Bus.Send(CBadGameVersionDialogSignal(static_cast<ServerData::EBadGameVersionResponse>(0), nullptr));
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::NoInternetConnection);
    // Opened at once over the one shown: it is replaced, not queued.
    Player.Bus.Send(CBadGameVersionDialogSignal(static_cast<ServerData::EBadGameVersionResponse>(3), nullptr));
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::BadGameVersion);
    EXPECT_EQ(Handler().QueuedCount(), 0u);
}

TEST_F(CDialogQueueTest, ADialogOpenedAtOnceOverAnotherIsNotPushedAsideByTheQueue)
{
    Activate();
    Player.Bus.Send(CSendUsFeedbackDialogSignal{});
    Player.Bus.Send(CEnergyRunningLowDialogSignal{});
    Settle();
    ASSERT_EQ(Shown(), EVisualDialogType::SendUsFeedback);
    Player.Bus.Send(CNoInternetConnectionDialogSignal(nullptr));
    Settle();
    // The replacement's close is no dialog's end: the waiting one stays queued behind the one now shown.
    EXPECT_EQ(Shown(), EVisualDialogType::NoInternetConnection);
    EXPECT_EQ(Handler().QueuedCount(), 1u);
    CloseItself();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::EnergyRunningLow);
}

} // namespace MenusTests
