#include "engine/events/RootEventBus.h"
#include "engine/menus/IWaitingScreen.h"
#include "services/purchasing/PurchasingSignals.h"
#include "game/ui/purchasing/UiPurchasingOverlay.h"
#include "game/ui/purchasing/UiPurchasingTooltips.h"
#include "support/RecordingTooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Morvik;
using namespace Tessaro;

/// A waiting screen that keeps whether it shows and how often it was asked to.
class CRecordingWaitingScreen final : public OrvaneEngine::IWaitingScreen
{
public:
    void Show() override { Log += "show "; }
    void Hide() override { Log += "hide "; }

    std::string Log;
};

} // namespace

TEST(PurchasingOverlay, CoversTheGameFromTheStoreHandoverUntilTheStoreChargedOrFailed)
{
    OrvaneEngine::CRootEventBus bus;
    CRecordingWaitingScreen screen;
    CUiPurchasingOverlay overlay(screen, bus);
    overlay.Initialize();
    EXPECT_EQ(screen.Log, "hide ") << "it starts hidden";

    const CPurchaseMetadata metaData("offer-1", "purchase-1");
    bus.Send(CPurchaseInitiatedSignal(metaData, "com.morvik.gold_pack"));
    bus.Send(CPurchaseProcessedSignal("com.morvik.gold_pack", metaData));
    // The registration runs under the buy button's own overlay: the completion touches nothing here.
    bus.Send(CPurchaseCompletedSignal("com.morvik.gold_pack", metaData));
    bus.Send(CPurchaseInitiatedSignal(std::nullopt, "com.morvik.premium"));
    bus.Send(CPurchaseFailedSignal("com.morvik.premium", EPurchaseFailureReason::Cancelled));
    EXPECT_EQ(screen.Log, "hide show hide show hide ");
}

TEST(PurchasingTooltips, ACancelIsAcknowledgedADeferralSaysItAwaitsApprovalAndAnyOtherFailureSaysThePurchaseFailed)
{
    OrvaneEngine::CRootEventBus bus;
    TestSupport::CRecordingTooltip tooltip;
    CUiPurchasingTooltips tooltips(tooltip, bus);
    tooltips.Initialize();
    for (const auto reason : {EPurchaseFailureReason::Cancelled, EPurchaseFailureReason::InternalError,
                              EPurchaseFailureReason::InternalPurchaseIsEmpty, EPurchaseFailureReason::None})
    {
        bus.Send(CPurchaseFailedSignal("com.morvik.gold_pack", reason));
    }
    // A deferral ends the wait as a cancel, yet it will be charged once approved: it says so, not "No charge".
    bus.Send(CPurchaseFailedSignal("com.morvik.gold_pack", EPurchaseFailureReason::Cancelled, true));
    EXPECT_EQ(tooltip.Shown, (std::vector<std::string>{"Purchasing.Cancel", "Purchasing.Failed", "Purchasing.Failed", "Purchasing.Failed",
                                                       "Purchasing.Deferred"}));
}
