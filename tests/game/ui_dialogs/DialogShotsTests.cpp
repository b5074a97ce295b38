/*
 * Opens dialogs one after another over the main menu, checks that their texts fit and takes a
 * picture of each, at two window sizes. ShowEveryDialog holds the list of signals, and
 * ShowAndShoot takes each through the same steps up to an empty menu. That empty menu matters: a
 * dialog still open would hold back the next one or be replaced by it, and the pictures would no
 * longer match their names.
 */
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/net/hits/ConnectHits.h"
#include "data/records/user/UserDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/player/offers/UserOffers.h"
#include "game/sync/connection/MigrationHandler.h"
#include "game/sync/hits/HitRecord.h"
#include "game/ui/dialogs/account/UserMigrationDialogContent.h"
#include "game/ui/dialogs/connection/BundleDownloadFailedDialogContent.h"
#include "game/ui/dialogs/notice/AttPrePromptDialogContent.h"
#include "game/ui/purchasing/UnclaimedPurchaseDialogContent.h"
#include "DialogsTestSupport.h"

#include <functional>
#include <memory>

namespace DialogsTests
{

namespace
{

/// Each dialog as the player sees it, in turn: the texts fit and come from the language file.
class CDialogShotsTest : public CDialogsTest
{
protected:
    /// Shows the dialog, takes its picture and ends it, by the answer given when its sender waits on one.
    void ShowAndShoot(const std::string& name, const std::function<void()>& send, const std::function<void()>& answer = {})
    {
        send();
        // Twice the time Settle gives, so that the dialog has come to rest before its picture is
        // taken.
        Seconds(1.2f);
        // A failed ASSERT leaves only this helper, so the caller still goes on to the next dialog
        // in its list.
        ASSERT_NE(Shown(), EVisualDialogType::None) << name;
        ExpectTextsFit(Dialog().Object());
        // The window size is part of the name, so the two fixtures do not write over each other's
        // pictures.
        Shot("dialog_" + name + "_" + ToText(WindowWidth) + "x" + ToText(WindowHeight));
        if (answer)
        {
            // Given before the menu is killed, so that the sender has its answer by the time the
            // dialog goes.
            answer();
        }
        Dialog().KillThisMenu();
        Settle();
        ASSERT_EQ(Shown(), EVisualDialogType::None) << name;
    }
    void ShowEveryDialog();
};

/// The same on a larger phone.
class CDialogShotsTallTest : public CLargeWindow<CDialogShotsTest>
{
};

} // namespace

TEST_F(CDialogShotsTest, EveryDialogIsShownWithTextsThatFit)
{
    ShowEveryDialog();
}

TEST_F(CDialogShotsTallTest, EveryDialogIsShownWithTextsThatFit)
{
    ShowEveryDialog();
}

// Both tests run this list, so a dialog added here is shot at both sizes. The lambdas capture
// locals by reference, which holds because ShowAndShoot runs them before it returns.
void CDialogShotsTest::ShowEveryDialog()
{
    EnterMainMenu();
    auto& bus = Player.Bus;
    ShowAndShoot("server_error", [&] { bus.Send(CServerErrorDialogSignal(EErrorCode::ServerUnreachable)); });
    ShowAndShoot("energy_running_low", [&] { bus.Send(CEnergyRunningLowDialogSignal{}); });
    ShowAndShoot("send_us_feedback", [&] { bus.Send(CSendUsFeedbackDialogSignal{}); });
    ShowAndShoot("disable_perk", [&] { bus.Send(CDisablePerkDialogSignal(static_cast<ServerData::EPerkId>(1))); });
    ShowAndShoot("account_deletion", [&] { bus.Send(CAccountDeletionDialogSignal{}); });
    ShowAndShoot(
        "bundle_download_failed", [&] { bus.Send(CBundleDownloadFailedSignal(true)); },
        [&] { Content<CBundleDownloadFailedDialogContent>().CloseDialog(); });
    ShowAndShoot("new_game_plus_welcome", [&] { bus.Send(CNewGamePlusWelcomeDialogSignal{}); });
    ShowAndShoot(
        "att_pre_prompt", [&] { bus.Send(CAttPrePromptDialogSignal{}); }, [&] { Content<CAttPrePromptDialogContent>().CloseDialog(); });
    ShowAndShoot("no_internet_connection", [&] { bus.Send(CNoInternetConnectionDialogSignal(nullptr)); });
    // The close button is pressed through the pointer CloseButton() returns, so this dialog must
    // have one; the unclaimed purchase below returns null there.
    ShowAndShoot(
        "user_migration",
        [&] { bus.Send(CUserMigrationDialogSignal(std::make_shared<ServerData::CUserDto>(), true, [](EUserMigrationResult) {})); },
        [&] { Press(*Content<CUserMigrationDialogContent>().CloseButton()); });
    // The chapter and mission in playData are reached through this config, so it must live until
    // the last dialog that uses them has gone.
    const ServerData::CCampaignConfig campaign;
    const auto* chapter = campaign.Chapters().front();
    const SMissionPlayData playData{chapter, chapter->GetCampaignMissions(0).front()};
    ShowAndShoot("weapon_mission_needed",
                 [&]
                 {
                     bus.Send(CWeaponMissionNeededDialogSignal(
                         {{ServerData::EWeaponPartType::Body, 1}, {ServerData::EWeaponPartType::Scope, 1}}, playData, true, 0));
                 });
    ShowAndShoot("weapon_mission_ready", [&] { bus.Send(CWeaponMissionReadyDialogSignal(playData)); });
    ShowAndShoot("recommended_upgrade", [&] { bus.Send(CRecommendedUpgradeDialogSignal(ServerData::EWeaponPartType::Scope, nullptr)); });
    // Claiming is the way to end this one: it has no close button, and neither the back key nor a
    // tap beside it closes it.
    ShowAndShoot(
        "unclaimed_purchase",
        [&] { bus.Send(CUnclaimedPurchaseDialogSignal("purchase-1", Player.Get<CUserOffers>().GetOffer("FreeOffer"))); },
        [&] { Content<CUnclaimedPurchaseDialogContent>().ClaimPurchase(); });
    ShowAndShoot("confirm_purchase",
                 [&]
                 {
                     bus.Send(CConfirmPurchaseDialogSignal(
                         std::make_shared<ServerData::CConsumableValueEntity>(ServerData::EValueEntity::HardCurrency, 120), [] {}, [] {}));
                 });
    ShowAndShoot("bad_game_version", [&] { bus.Send(CBadGameVersionDialogSignal(ServerData::EBadGameVersionResponse::ForceUpdate, {})); });
}

} // namespace DialogsTests
