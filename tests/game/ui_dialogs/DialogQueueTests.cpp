/*
 * Tests which dialog the one dialog menu shows and when, as signals on the player's bus raise
 * several of them. Some wait in the handler's queue until a game mode is active, others open at
 * once over whatever is shown, and two that get pushed aside come back until they are answered.
 * The tests send signals, let time pass with Settle, then read the kind shown, the handler's
 * counts, the input locks and the answers. Whether Activate runs before or after a signal matters,
 * since signals sent first meet a scene with no active mode. The last two tests check the menu's
 * canvas order, which an update dialog raises only for itself.
 */
#include "platform/ui/CanvasGroup.h"
#include "data/net/hits/ConnectHits.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/sync/connection/MigrationHandler.h"
#include "game/sync/hits/HitRecord.h"
#include "game/ui/dialogs/account/BadGameVersionDialogContent.h"
#include "game/ui/dialogs/account/ServerErrorDialogContent.h"
#include "game/ui/dialogs/account/UserMigrationDialogContent.h"
#include "game/ui/dialogs/connection/BundleDownloadFailedDialogContent.h"
#include "game/ui/dialogs/notice/AttPrePromptDialogContent.h"
#include "game/ui/dialogs/notice/SendUsFeedbackDialogContent.h"
#include "DialogsTestSupport.h"

namespace DialogsTests
{

namespace
{

class CDialogQueueTest : public CDialogsTest
{
protected:
    // Brings in the active mode that queued dialogs wait for. It runs a frame but does not settle,
    // so a Settle must follow before the shown dialog is read.
    void Activate() { EnterMainMenu(); }
    /// What a dialog's content does when the player answers.
    void CloseItself()
    {
        // The signal names the menu and no kind of dialog, so it ends whichever one is shown. The
        // settle after it covers both this close and the opening of the next dialog, which lets
        // callers check Shown() straight away.
        Player.Bus.Send(CCloseMenuSignal(EMenuId::DialogMenu));
        Settle();
    }
    static CServerErrorDialogSignal ServerError() { return CServerErrorDialogSignal(EErrorCode::ServerUnreachable); }
    // The callback stays empty where a test has no interest in it; the migration test passes one
    // to see that it runs when the dialog closes.
    static CBadGameVersionDialogSignal BadVersion(ServerData::EBadGameVersionResponse response, std::function<void()> closed = {})
    {
        return CBadGameVersionDialogSignal(response, std::move(closed));
    }
};

} // namespace

TEST_F(CDialogQueueTest, DialogsRaisedWhileLoadingWaitAndFollowEachOtherOnceTheModeIsActive)
{
    // No mode is active yet. The order of these three sends is the order in which the dialogs are
    // expected further down.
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
    Player.Bus.Send(ServerError());
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::SendUsFeedback);
    // The dialog on show is not counted: of the three queued, activation took one and left two,
    // and the server error makes it three again.
    EXPECT_EQ(Handler().QueuedCount(), 3u);

    // The content closes the menu while it is still active; the next comes once it has closed, with no other trigger.
    CloseItself();
    EXPECT_EQ(Shown(), EVisualDialogType::EnergyRunningLow);
    CloseItself();
    EXPECT_EQ(Shown(), EVisualDialogType::AccountDeletion);
    CloseItself();
    EXPECT_EQ(Shown(), EVisualDialogType::ServerError);
    CloseItself();
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    EXPECT_EQ(Handler().QueuedCount(), 0u);
    // Between modes dialogs wait again, and the close of another menu does not show them.
    Player.Bus.Send(CGameModeDeactivatedSignal(std::make_shared<CNullGameMode>(), EGameMode::GamePlay));
    Player.Bus.Send(CEnergyRunningLowDialogSignal{});
    Player.Bus.Send(CCloseMenuSignal(EMenuId::PauseMenu));
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    // The energy dialog is held, not dropped, while no mode is active.
    EXPECT_EQ(Handler().QueuedCount(), 1u);
}

TEST_F(CDialogQueueTest, ABundleFailureIsShownAtOnceAheadOfOlderDialogsWhileLoading)
{
    Player.Bus.Send(CSendUsFeedbackDialogSignal{});
    Player.Bus.Send(CBundleDownloadFailedSignal(false));
    Settle();
    // The loader waits on this one answer; the older dialog waits for the mode.
    EXPECT_EQ(Shown(), EVisualDialogType::BundleDownloadFailed);
    // Only the feedback dialog counts here; the bundle failure went straight to the menu.
    EXPECT_EQ(Handler().QueuedCount(), 1u);
    int retries = 0;
    Player.Bus.Subscribe<CRetryBundleDownloadSignal>([&retries](const CRetryBundleDownloadSignal&) { ++retries; });
    // Press taps the middle of the button in the window and calls no handler itself, so the retry
    // is counted only if the button can really be touched.
    Press(*Content<CBundleDownloadFailedDialogContent>().Object().FindPath("Panel/Single/Retry")->GetComponent<OrvaneEngine::CUiButton>());
    EXPECT_EQ(retries, 1);
    // The answer closes the menu, but the feedback dialog does not follow yet because no mode is
    // active. It comes after Activate.
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    Activate();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::SendUsFeedback);
}

TEST_F(CDialogQueueTest, SomeDialogsOpenAtOnceAndAVersionWithNothingWrongIsDropped)
{
    // No mode is active in this test, so being shown at all proves that this kind does not wait
    // for one.
    Player.Bus.Send(CNoInternetConnectionDialogSignal(nullptr));
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::NoInternetConnection);
    EXPECT_EQ(Handler().QueuedCount(), 0u);

    // None must leave the open dialog alone. ForceUpdate, sent the same way below, does replace
    // it, so this check cannot pass merely because version dialogs are held back.
    Player.Bus.Send(BadVersion(ServerData::EBadGameVersionResponse::None));
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::NoInternetConnection);
    // Opened at once over the one shown: it is replaced, not queued.
    Player.Bus.Send(BadVersion(ServerData::EBadGameVersionResponse::ForceUpdate));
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
    std::vector<EVisualDialogType> closed;
    // Subscribed once the feedback dialog is already open, so the list holds only the closes that
    // follow.
    Player.Bus.Subscribe<CDialogMenuClosedSignal>([&closed](const CDialogMenuClosedSignal& signal)
                                                  { closed.push_back(signal.DialogType); });
    Player.Bus.Send(CNoInternetConnectionDialogSignal(nullptr));
    Settle();
    // The replacement's close is no dialog's end: the waiting one stays queued behind the one now shown.
    EXPECT_EQ(Shown(), EVisualDialogType::NoInternetConnection);
    // The one waiting is the energy dialog. Had the feedback dialog's close counted as an end, the
    // queue would have moved on and this would be 0.
    EXPECT_EQ(Handler().QueuedCount(), 1u);
    EXPECT_EQ(closed, std::vector<EVisualDialogType>{EVisualDialogType::SendUsFeedback});
    // This close is a real end, so the queue moves on to the energy dialog. The feedback dialog
    // that was pushed aside does not return.
    CloseItself();
    EXPECT_EQ(Shown(), EVisualDialogType::EnergyRunningLow);
}

TEST_F(CDialogQueueTest, ADialogDismissedByTheBackKeyOrATapBesideItLetsTheNextOneIn)
{
    Activate();
    // Four dialogs in a row give each way out its own: the back key for the feedback, a tap beside
    // for the perk, the button for the server error, and the energy dialog to show that the queue
    // still moves.
    Player.Bus.Send(CSendUsFeedbackDialogSignal{});
    Player.Bus.Send(CDisablePerkDialogSignal(static_cast<ServerData::EPerkId>(1)));
    Player.Bus.Send(ServerError());
    Player.Bus.Send(CEnergyRunningLowDialogSignal{});
    Settle();
    ASSERT_EQ(Shown(), EVisualDialogType::SendUsFeedback);

    // The menu closes itself here, with no close request; the queue follows all the same.
    Back();
    EXPECT_EQ(Shown(), EVisualDialogType::DisablePerk);
    TapBeside();
    EXPECT_EQ(Shown(), EVisualDialogType::ServerError);
    // A server error waits for its own button: neither the back key nor a tap beside it closes it.
    Back();
    TapBeside();
    EXPECT_EQ(Shown(), EVisualDialogType::ServerError);
    Press(*Content<CServerErrorDialogContent>().Object().GetComponentInChildren<OrvaneEngine::CUiButton>(false));
    EXPECT_EQ(Shown(), EVisualDialogType::EnergyRunningLow);
    EXPECT_EQ(Handler().QueuedCount(), 0u);
}

TEST_F(CDialogQueueTest, APrePromptPushedAsideByADialogThatOpensAtOnceLetsGoOfTheScreenAndComesBackUnanswered)
{
    // Counts the answers the prompt's sender gets, so that being pushed aside can be told apart
    // from being answered.
    int answers = 0;
    Player.Bus.Subscribe<CAttPrePromptClosedSignal>([&answers](const CAttPrePromptClosedSignal&) { ++answers; });
    // While loading: neither dialog waits for a game mode.
    Player.Bus.Send(CAttPrePromptDialogSignal{});
    Settle();
    ASSERT_EQ(Shown(), EVisualDialogType::AttPrePrompt);
    EXPECT_TRUE(HasLock("AttPrePromptDialog"));

    Player.Bus.Send(CNoInternetConnectionDialogSignal(nullptr));
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::NoInternetConnection);
    // The lock must go when the prompt leaves the screen, not only when it is answered, or it
    // would still be held under the dialog that replaced it.
    EXPECT_FALSE(HasLock("AttPrePromptDialog"));
    EXPECT_EQ(answers, 0);
    // The prompt is remembered as unanswered, which is what brings it back once the other dialog
    // closes.
    EXPECT_EQ(Handler().UnansweredCount(), 1u);

    CloseItself();
    EXPECT_EQ(Shown(), EVisualDialogType::AttPrePrompt);
    EXPECT_TRUE(HasLock("AttPrePromptDialog"));
    // Lets half a second more than CloseButtonShownAfter pass, so the prompt is closed at a time
    // when its close button is due.
    Seconds(CAttPrePromptDialogContent::CloseButtonShownAfter + 0.5f);
    Content<CAttPrePromptDialogContent>().CloseDialog();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    // The prompt was opened twice but answered once, so its sender hears one answer.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(HasLock("AttPrePromptDialog"));
    EXPECT_EQ(Handler().UnansweredCount(), 0u);
}

TEST_F(CDialogQueueTest, AMigrationPushedAsideIsAskedAgainAndAnsweredOnce)
{
    std::vector<EUserMigrationResult> answers;
    auto remote = std::make_shared<ServerData::CUserDto>();
    Activate();
    // Each call of the callback adds an entry, so an answer given twice would show as a second
    // one.
    Player.Bus.Send(CUserMigrationDialogSignal(remote, false, [&answers](EUserMigrationResult result) { answers.push_back(result); }));
    Settle();
    ASSERT_EQ(Shown(), EVisualDialogType::UserMigration);
    EXPECT_TRUE(HasLock("UserMigrationDialog"));

    bool versionClosed = false;
    Player.Bus.Send(BadVersion(ServerData::EBadGameVersionResponse::SuggestUpdate, [&versionClosed] { versionClosed = true; }));
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::BadGameVersion);
    // Being pushed aside must not reach the sender as a choice; the callback runs only when the
    // player picks something.
    EXPECT_TRUE(answers.empty());
    CloseItself();
    EXPECT_TRUE(versionClosed);
    EXPECT_EQ(Shown(), EVisualDialogType::UserMigration);
    Press(*Content<CUserMigrationDialogContent>().Object().FindPath("Panel/Remote/Use")->GetComponent<OrvaneEngine::CUiButton>());
    // Comparing the whole list checks both the choice and that it was given a single time.
    EXPECT_EQ(answers, std::vector<EUserMigrationResult>{EUserMigrationResult::UseRemote});
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    EXPECT_FALSE(HasLock("UserMigrationDialog"));
}

TEST_F(CDialogQueueTest, AnUpdateDialogSortsAboveEverythingAndLeavesNothingBehindForTheNextDialog)
{
    Activate();
    Player.Bus.Send(BadVersion(ServerData::EBadGameVersionResponse::RecommendUpdate));
    Settle();
    // The canvas belongs to the menu, not to one dialog. The same reference is read again below,
    // after another dialog has opened in it.
    auto& canvas = Dialog().Object().RequireComponent<CCanvas>();
    EXPECT_TRUE(canvas.OverrideSorting());
    EXPECT_EQ(canvas.SortOrder(), CDialogMenuVisual::SortingOrderAboveAll);
    auto& version = Content<CBadGameVersionDialogContent>();
    // The looks are numbered 1 to 3 by response. RecommendUpdate shows number 2, and 4 lies
    // outside the range and throws.
    EXPECT_EQ(version.Variant(2).ViewContent().CanvasGroup().Alpha(), 1);
    EXPECT_THROW(version.Variant(4), std::invalid_argument);
    CloseItself();

    Player.Bus.Send(ServerError());
    Settle();
    ASSERT_EQ(Shown(), EVisualDialogType::ServerError);
    EXPECT_NE(canvas.SortOrder(), CDialogMenuVisual::SortingOrderAboveAll);
    // Every look of the update dialog is gone: none shows or takes a touch under the server error.
    for (int response = 1; response <= 3; ++response)
    {
        // Alpha is checked apart from the two touch flags because a group can be invisible and
        // still take touches.
        const auto& group = version.Variant(response).ViewContent().CanvasGroup();
        EXPECT_EQ(group.Alpha(), 0) << response;
        EXPECT_FALSE(group.Interactable()) << response;
        EXPECT_FALSE(group.BlocksRaycasts()) << response;
    }
    EXPECT_EQ(version.TableContent().CanvasGroup().Alpha(), 0);
    EXPECT_FALSE(version.TableContent().CanvasGroup().BlocksRaycasts());
}

TEST_F(CDialogQueueTest, DialogsStandOverTheTutorialsBoxesAndUnderItsPointersBeforeAndAfterAnUpdateDialog)
{
    // Adds the layout to the scene and reads the order of its own canvas, so the limits come from
    // the real layouts and not from numbers copied into the test.
    const auto sortOrder = [this](const char* layout) { return AddLayout(layout).RequireComponent<CCanvas>().SortOrder(); };
    const int spotter = sortOrder("tutorial/tutorial_commentator_menu");
    const int shootHelper = sortOrder("tutorial/tutorial_shoot_helper_menu");
    const int pointers = sortOrder("tutorial/tutorial_pointers");
    Activate();
    auto& canvas = Dialog().Object().RequireComponent<CCanvas>();
    const auto expectBetween = [&]
    {
        EXPECT_TRUE(canvas.OverrideSorting());
        // Being above the higher of the two boxes means being above both.
        EXPECT_GT(canvas.EffectiveSortOrder(), std::max(spotter, shootHelper));
        EXPECT_LT(canvas.EffectiveSortOrder(), pointers);
    };
    Player.Bus.Send(ServerError());
    Settle();
    ASSERT_EQ(Shown(), EVisualDialogType::ServerError);
    expectBetween();
    CloseItself();

    Player.Bus.Send(BadVersion(ServerData::EBadGameVersionResponse::SuggestUpdate));
    Settle();
    EXPECT_EQ(canvas.EffectiveSortOrder(), CDialogMenuVisual::SortingOrderAboveAll);
    CloseItself();
    // Same check as before the update dialog: its raised order must not stay on the menu, or this
    // dialog would cover the tutorial's pointers.
    Player.Bus.Send(ServerError());
    Settle();
    expectBetween();
}

} // namespace DialogsTests
