/*
 * Drives three advertising id providers by hand. The scheduled one answers a frame after it is
 * built with the device id from its context, the Google info object takes answers and errors as
 * they are given, and the general one counts as answered from the start.
 */
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "services/platform/AdvertisingIdProvider.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Tessaro;

TEST(CAdvertisingIdTest, TheDeviceToolsAnswerOnALaterFrameWithTheInstallsIdAndNoAdvertisingId)
{
    // The scheduler is declared before the provider, so it exists when the provider is built and
    // outlives it; the answer arrives only in a step.
    Platform::CScheduler scheduler;
    CAdvertisingIdProvider provider(SAndroidContext{"device-7"});
    EXPECT_FALSE(provider.IdentifierRequested());
    EXPECT_EQ(provider.DeviceId(), "");
    scheduler.Step(1.0 / 60.0);
    EXPECT_TRUE(provider.IdentifierRequested());
    EXPECT_EQ(provider.DeviceId(), "device-7");
    EXPECT_EQ(provider.AdvertisingId(), "");
    EXPECT_FALSE(provider.TrackingEnabled());
}

TEST(CAdvertisingIdTest, AnswersAreTakenAsTheyComeAndErrorsAreLogged)
{
    TestSupport::CLogCapture errors;
    CAndroidAdvertisingIdProvider::CGoogleInfo info;
    info.SetInfo("asid", "aifa", true);
    EXPECT_EQ(info.DeviceId, "asid") << "the first string is the device id";
    EXPECT_EQ(info.AdvertisingId, "aifa");
    CAndroidAdvertisingIdProvider::CGoogleInfo failed;
    failed.SetError("no tools");
    EXPECT_TRUE(failed.Done);

    CGeneralAdvertisingIdProvider general;
    EXPECT_TRUE(general.IdentifierRequested()) << "no platform support: answered at once";
    EXPECT_EQ(general.DeviceId(), "");
    // An error reaching a provider that has already answered is still logged, as the second of the
    // two lines below.
    general.OnAdvertisingIdReceived("", false, "not allowed");
    EXPECT_EQ(errors.Lines(), (std::vector<std::string>{"CGoogleInfo Error: no tools", "CAdvertisingIdProvider not allowed"}));
}

} // namespace
