/*
 * Checks path joining, the platform constants this build is compiled with, and the version as text
 * and through the container. The platform flags are compared at compile time, so a wrong one stops
 * the build instead of failing a test.
 */
#include "platform/di/Container.h"
#include "engine/build/ConfigVersion.h"
#include "engine/build/Path.h"
#include "engine/build/Platform.h"
#include "engine/build/PlatformUtils.h"

#include <gtest/gtest.h>

#include <regex>

using namespace OrvaneEngine;

TEST(BuildTest, CombineJoinsWithSlashesAndTurnsBackslashes)
{
    EXPECT_EQ(CPath::Combine({"a", "b\\c", "d"}), "a/b/c/d");
    EXPECT_EQ(CPath::Combine({"Configs\\VersionConfig"}), "Configs/VersionConfig");
}

TEST(BuildTest, TheBuildTakesTheAndroidReleasePaths)
{
    static_assert(CPlatform::IsAndroidPlatform && CPlatform::IsMobilePlatform && CPlatform::IsAndroidDevice && CPlatform::IsMobileDevice);
    static_assert(!CPlatform::IsEditor && !CPlatform::IsDebug && !CPlatform::IsIosPlatform && !CPlatform::IsStandaloneOrEditor);
    static_assert(CPlatform::Platform == EPlatform::Android);
    // The id passed in, 123, doesn't appear in the Android address.
    EXPECT_EQ(CPlatform::GetStoreUrl("123"), std::string(CPlatform::AndroidStorePagePrefix) + "com.orvane.morvik");
    EXPECT_EQ(CPlatformUtils::GetAndroidSDKLevel(), std::nullopt);
}

TEST(BuildTest, FullVersionShowsTheBundleCodeOfThePlatform)
{
    // Of the numbers 7, 45 and 99, the Android build reports 45, both alone and in brackets.
    CConfigVersion version("1.2.3", 7, 45, 99);
    EXPECT_EQ(version.BundleVersion(), 45);
    EXPECT_EQ(version.FullVersion(), "1.2.3 (45)");
}

TEST(BuildTest, VersionComesFromTheBuildThroughTheProvider)
{
    const auto& built = CConfigVersion::Instance();
    EXPECT_TRUE(std::regex_match(built.Version(), std::regex(R"(\d+\.\d+\.\d+)"))) << built.Version();
    // The pattern above would accept 0.0.0 too, so it is excluded separately.
    EXPECT_NE(built.Version(), "0.0.0");
    EXPECT_GT(built.BundleVersion(), 0);

    Platform::CContainer container;
    InstallVersionProvider(container);
    EXPECT_EQ(container.Resolve<IApplicationVersionProvider>().GetVersion(), built.Version());
}
