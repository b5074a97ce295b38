/*
 * Pins down, with plain calls and no scene, how a device becomes a set of graphics settings and
 * how two settings widgets work out their text. The GPU name decides first whether the device is
 * weak, then memory and system version pick a level, and the level picks concrete values such as
 * shadow map size and render scale. The tables hold the boundary values, so moving a threshold
 * means changing a row here.
 */
#include "game/graphics/GpuTier.h"
#include "game/graphics/GraphicsQuality.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/settings/SettingsWidgets.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace SettingsTests
{

using namespace Morvik;
using Platform::EnumName;

TEST(CGpuTierTest, TellsTheWeakPhoneGpusAndSoftwareRenderersByName)
{
    struct SCase
    {
        const char* Name;
        bool Low;
    };
    // The number alone does not settle the tier, the family letters count too: Mali-T830 is low
    // although 830 is above the 710 of Mali-G710, which is not. Within Mali-G the line falls
    // somewhere after 310 and no later than 710.
    const SCase cases[] = {
        {"Adreno (TM) 610", true},
        {"Adreno (TM) 505", true},
        {"Adreno (TM) 640", false},
        {"Mali-T830 MP1", true},
        {"Mali-400 MP", true},
        {"Mali-G76 MC4", true},
        {"Mali-G710 MC10", false},
        {"Mali-G310", true},
        {"PowerVR Rogue GE8320", true},
        {"PowerVR Rogue GM9446", false},
        {"PowerVR SGX544MP", true},
        {"", false},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"NVIDIA GeForce RTX 3060", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CGpuTier::IsLowTier(c.Name), c.Low) << c.Name;
    }
    // The prefix is matched without regard to case, and text between it and the digits, here "
    // (tm) ", is skipped.
    EXPECT_EQ(CGpuTier::TryParseModelAfterPrefix("adreno (tm) 610", "Adreno"), 610);
    EXPECT_EQ(CGpuTier::TryParseModelAfterPrefix("Mali-G76", "Mali-"), 76);
    EXPECT_FALSE(CGpuTier::TryParseModelAfterPrefix("Mali-G", "Mali-").has_value());
    // Digits do not help when the prefix is absent: 630 is there, but the answer is still empty
    // rather than a number from another family.
    EXPECT_FALSE(CGpuTier::TryParseModelAfterPrefix("Intel UHD 630", "Adreno").has_value());
}

TEST(CGraphicsQualityTest, ANewPlayersLevelFollowsTheGpuTheMemoryAndTheSystemVersion)
{
    struct SCase
    {
        SDeviceProfile Device;
        EGraphicsQuality Expected;
    };
    // The 4608 bound is inclusive: 4608 gives Low and 4609 Medium. With 12000 of memory, version
    // 30 holds the level at Medium, while 31 or an unknown version lets it reach High. The last
    // row shows that a weak GPU outweighs plenty of memory.
    const SCase cases[] = {
        {{"Unlisted GPU", 12000, 30}, EGraphicsQuality::Medium},
        {{"Unlisted GPU", 12000, 31}, EGraphicsQuality::High},
        {{"Unlisted GPU", 12000, std::nullopt}, EGraphicsQuality::High},
        {{"Unlisted GPU", 8704, 33}, EGraphicsQuality::Medium},
        {{"Unlisted GPU", 4608, 33}, EGraphicsQuality::Low},
        {{"Unlisted GPU", 4609, 33}, EGraphicsQuality::Medium},
        {{"Adreno (TM) 610", 16000, 34}, EGraphicsQuality::Low},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CGraphicsQuality::DetermineQuality(c.Device), c.Expected) << c.Device.GpuName << " " << c.Device.MemoryMegabytes;
    }
}

TEST(CGraphicsQualityTest, EachLevelSetsShadowsDetailBonesPostProcessingAndRenderScale)
{
    struct SCase
    {
        EGraphicsQuality Level;
        bool Shadows;
        int ShadowMap;
        float LodBias;
        int MaxLod;
        int Bones;
        bool Post;
        float Scale;
    };
    const SCase cases[] = {
        {EGraphicsQuality::Low, false, 0, 0.4f, 1, 2, false, 0.4f},
        {EGraphicsQuality::Medium, true, 2048, 0.8f, 1, 2, true, 0.5f},
        {EGraphicsQuality::High, true, 4096, 1.0f, 0, 4, true, 0.8f},
        {EGraphicsQuality::Ultra, true, 4096, 2.0f, 0, 4, true, 0.9f},
    };
    for (const auto& c : cases)
    {
        const auto settings = CGraphicsQuality::SettingsOf(c.Level);
        EXPECT_EQ(settings.Shadows, c.Shadows) << EnumName(c.Level);
        EXPECT_EQ(settings.ShadowMapSize, c.ShadowMap) << EnumName(c.Level);
        EXPECT_FLOAT_EQ(settings.LodBias, c.LodBias) << EnumName(c.Level);
        EXPECT_EQ(settings.MaxLodLevel, c.MaxLod) << EnumName(c.Level);
        EXPECT_EQ(settings.BoneInfluences, c.Bones) << EnumName(c.Level);
        EXPECT_EQ(settings.PostProcessing, c.Post) << EnumName(c.Level);
        EXPECT_FLOAT_EQ(settings.RenderScale, c.Scale) << EnumName(c.Level);
    }
    // A value that belongs to no level throws instead of falling back to a neighbour, above the
    // range here and below it in the next line.
    EXPECT_THROW(CGraphicsQuality::SettingsOf(static_cast<EGraphicsQuality>(4)), std::out_of_range);
    EXPECT_THROW(CGraphicsRenderScale::ScaleOf(static_cast<EGraphicsQuality>(-1)), std::out_of_range);
}

TEST(CSettingsAimSliderTest, TheTextIsAWholePercentHalvesToEvenAndTheResetGreysAtTheMiddle)
{
    // Both inputs are exact in binary, so they give true halves: 12.5 goes down to 12 and 37.5 up
    // to 38, the even neighbour each time.
    EXPECT_EQ(CSettingsAimSlider::PercentOf(0.125f), 12);
    EXPECT_EQ(CSettingsAimSlider::PercentOf(0.375f), 38);
    EXPECT_EQ(CSettingsAimSlider::PercentOf(0.0f), 0);
    EXPECT_EQ(CSettingsAimSlider::PercentOf(1.0f), 100);
    EXPECT_TRUE(CSettingsAimSlider::IsAtDefault(0.5f));
    // These answers agree with comparing the rounded percent to 50: 49.9 becomes 50 and counts as
    // the middle, 49.4 becomes 49 and does not.
    EXPECT_TRUE(CSettingsAimSlider::IsAtDefault(0.499f));
    EXPECT_FALSE(CSettingsAimSlider::IsAtDefault(0.494f));
    EXPECT_FALSE(CSettingsAimSlider::IsAtDefault(0.51f));
}

TEST(CSettingsMenuTest, TheSupportMailEscapesItsSubjectAndBody)
{
    // A raw & in the body would start a new field of the link, so it becomes %26, and a space
    // becomes %20 rather than a plus.
    EXPECT_EQ(CSettingsMenu::SupportMailUrl("help@example.org", "Morvik support AB12", "Hi & bye?"),
              "mailto:help@example.org?subject=Morvik%20support%20AB12&body=Hi%20%26%20bye%3F");
}

} // namespace SettingsTests
