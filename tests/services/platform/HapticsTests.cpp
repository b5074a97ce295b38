/*
 * Counts the pulses the platform haptics service gives for each impact type, then checks that the
 * installer puts the engine's helper in front of that same service.
 */
#include "engine/services/Haptics.h"

#include "platform/di/Container.h"
#include "services/haptics/PlatformHaptics.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using namespace Tessaro;
using OrvaneEngine::EHapticsType;

TEST(PlatformHapticsTest, TheThreeImpactsPulseAndAnyOtherValueIsRefused)
{
    CPlatformHaptics haptics;
    for (auto type : {EHapticsType::Light, EHapticsType::Medium, EHapticsType::Heavy})
    {
        haptics.Vibrate(type);
    }
    EXPECT_EQ(haptics.Pulses(), 3);
    try
    {
        // The value 7 is none of the three impacts, and the message must carry that number. FAIL
        // is reached only if nothing was thrown.
        haptics.Vibrate(static_cast<EHapticsType>(7));
        FAIL() << "an undefined type must throw";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "type: 7");
    }
}

TEST(PlatformHapticsTest, TheInstallerBindsTheHelperOverTheGivenService)
{
    Platform::CContainer container;
    CHapticsInstallerExtension::InstallHaptics(container);
    auto& service = container.Resolve<OrvaneEngine::IHapticsService>();
    container.Resolve<OrvaneEngine::CHaptics>().Haptics(EHapticsType::Heavy);
    // The pulse asked for through the helper must show on the service resolved before it. The
    // reference cast throws if the container holds another type.
    EXPECT_EQ(dynamic_cast<CPlatformHaptics&>(service).Pulses(), 1);
}

} // namespace
