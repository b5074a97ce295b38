/*
 * Checks the helpers for vectors, angles, lines, bounds, random rotations and noise. Angles are in
 * degrees, and the ground plane is x and z, so the 2D forms ignore y. Two rounding rules exist
 * side by side in CVector3 and CMathEngine and must not be swapped. The rotation test draws from
 * the global random source and seeds it first to be repeatable.
 */
#include "engine/math/Vectors.h"

#include "platform/core/RandomSource.h"
#include "engine/math/MathEngine.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine;
using Platform::vec2;
using Platform::vec3;

TEST(VectorsTest, RoundingHalvesToEvenWhileTheEngineRoundRoundsHalfUp)
{
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4.
    EXPECT_EQ(CVector3::Round({2.5f, -2.5f, 3.5f}), vec3(2, -2, 4));
    EXPECT_EQ(CVector3::Round({0.49f, -0.51f, 1.5f}), vec3(0, -1, 2));
    EXPECT_EQ(CMathEngine::Round(vec2(2.5f, -2.5f), 0), vec2(3, -2));
    // Negatives are cut toward zero at the given decimal: -1.29 becomes -12.9, then -12, then
    // -1.2.
    EXPECT_EQ(CMathEngine::Round(vec2(1.25f, -1.29f), 1), vec2(1.3f, -1.2f));
    EXPECT_EQ(CVector3::Floor({1.5f, -1.5f, 0}), vec3(1, -2, 0));
    EXPECT_EQ(CVector3::Ceil({1.5f, -1.5f, 0}), vec3(2, -1, 0));
    EXPECT_EQ(CMathEngine::Floor(vec3(1.5f, -1.5f, 2)), vec3(1, -2, 2));
    EXPECT_EQ(CMathEngine::Floor(vec2(-0.1f, 0.9f)), vec2(-1, 0));
}

TEST(VectorsTest, DistancesAndAnglesOnTheGroundPlane)
{
    EXPECT_FLOAT_EQ(CVector3::Angle2D({1, 5, 0}, {0, -3, 1}), 90.0f);
    // The angle has no sign: turning to either side, z = 1 or z = -1, gives the same 135.
    EXPECT_FLOAT_EQ(CVector3::Angle2D({1, 0, 0}, {-1, 0, 1}), 135.0f);
    EXPECT_FLOAT_EQ(CVector3::Angle2D({1, 0, 0}, {-1, 0, -1}), 135.0f);
    // A zero vector has no direction, and dividing by its length would give NaN; the answer is 0.
    EXPECT_EQ(CVector3::Angle3D({0, 0, 0}, {1, 2, 3}), 0.0f);
    EXPECT_NEAR(CVector3::Angle3D({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
    // The arc cosine is very steep near 1, so a tiny rounding error becomes a visible angle; hence
    // the wider tolerance.
    EXPECT_NEAR(CVector3::Angle3D({1, 1, 0}, {2, 2, 0}), 0.0f, 0.05f);
    // The heights 10 and -5 do not count: 3 and 4 on the plane give 5.
    EXPECT_FLOAT_EQ(CVector3::Distance2D({0, 10, 0}, {3, -5, 4}), 5.0f);
    EXPECT_FLOAT_EQ(CVector3::Distance3D({0, 0, 0}, {2, 3, 6}), 7.0f);
    EXPECT_FLOAT_EQ(CVector3::SqrMagnitudeXZ({3, 100, 4}), 25.0f);
    EXPECT_EQ(CEngineVectorExtensions::XZ({1, 2, 3}), vec2(1, 3));
    // The first vector has no influence on the result, and a factor of 2 goes past the end.
    EXPECT_EQ(CEngineVectorExtensions::LerpUnclamped({9, 9, 9}, {0, 0, 0}, {1, 2, 3}, 2), vec3(2, 4, 6));
    EXPECT_EQ(CVector3::Forward, Platform::Forward);
    EXPECT_EQ(CQuaternion::Identity, Platform::EulerToQuat({0, 0, 0}));
}

TEST(VectorsTest, NearestPointLiesOnTheLineUnderThePoint)
{
    EXPECT_EQ(CMathEngine::NearestPoint({0, 0, 0}, {10, 0, 0}, {3, 5, 0}), vec3(3, 0, 0));
    EXPECT_EQ(CMathEngine::NearestPoint({0, 0, 0}, {10, 0, 0}, {-4, 1, 2}), vec3(-4, 0, 0)); // the line, not the segment
    // The line runs along z through x = 1, y = 1, so the point is 3 and 4 away from it, which
    // makes 5.
    EXPECT_FLOAT_EQ(CMathEngine::DistanceFromPointToVector({1, 1, 1}, {1, 1, 5}, {4, 5, 3}), 5.0f);
    // The two ends are too close to give a direction, so the start point is returned.
    EXPECT_EQ(CMathEngine::NearestPoint({2, 2, 2}, {2, 2, 2.000001f}, {9, 9, 9}), vec3(2, 2, 2));
}

TEST(VectorsTest, RandomRotationsStayInTheirBounds)
{
    Platform::CRandomSource::Global().Reseed(4);
    for (int i = 0; i < 500; ++i)
    {
        vec3 euler = CMathEngine::GetRandomRotationInEuler(30);
        for (float angle : {euler.x, euler.y, euler.z})
        {
            ASSERT_GE(angle, -30.0f);
            ASSERT_LE(angle, 30.0f);
        }
        // Small rotations read back in [0, 360): -10 ... 20 becomes 350 ... 360 or 0 ... 20.
        vec3 back = Platform::QuatToEuler(CMathEngine::GetRandomRotation(10, 20));
        // The extra 0.1 degrees allows for rounding on the way through the quaternion and back.
        for (float angle : {back.x, back.y, back.z})
        {
            ASSERT_TRUE((angle >= 349.9f && angle < 360.0f) || (angle >= 0.0f && angle <= 20.1f)) << angle;
        }
        // A quaternion must have length 1 to be a pure rotation.
        ASSERT_NEAR(glm::length(CMathEngine::GetRandomRotation()), 1.0f, 1e-5f);
    }
}

TEST(VectorsTest, BoundsContainment)
{
    Platform::SBounds box({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(CEngineBoundsExtensions::ContainBounds(box, box));
    // Touching edges count as contained. The second argument is the full size: the inner box spans
    // 0 to 1 in x and the outer one ends at 1. Moved to 0.6, it reaches 1.1 and sticks out.
    EXPECT_TRUE(CEngineBoundsExtensions::ContainBounds(box, Platform::SBounds({0.5f, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(CEngineBoundsExtensions::ContainBounds(box, Platform::SBounds({0.6f, 0, 0}, {1, 1, 1})));
    EXPECT_TRUE(CMathEngine::Approx(vec2(1, 2), vec2(1.000009f, 1.999992f)));
    EXPECT_FALSE(CMathEngine::Approx(vec2(1, 2), vec2(1.0001f, 2)));
}

TEST(VectorsTest, NoiseIsSmoothBoundedAndRepeatable)
{
    float previous = CMathEngine::PerlinNoise(0.05f, 7.3f);
    float lowest = 1;
    float highest = 0;
    for (int i = 1; i < 2000; ++i)
    {
        float x = 0.05f + static_cast<float>(i) * 0.01f;
        float value = CMathEngine::PerlinNoise(x, 7.3f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // Neighbouring samples are 0.01 apart, so a jump at a cell border would show here.
        ASSERT_LT(std::abs(value - previous), 0.05f) << x;
        previous = value;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // A constant function would pass the checks in the loop; the spread rules that out.
    EXPECT_GT(highest - lowest, 0.3f);
    EXPECT_EQ(CMathEngine::PerlinNoise(-3.7f, 12.2f), CMathEngine::PerlinNoise(-3.7f, 12.2f));
    // NaN gives the middle of the range, so it does not spread into the caller's values.
    EXPECT_EQ(CMathEngine::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1), 0.5f);
    EXPECT_FLOAT_EQ(CMathEngine::GammaToLinearSpace(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(CMathEngine::GammaToLinearSpace(0.0f), 0.0f);
    // This is the sRGB curve, ((0.5 + 0.055) / 1.055) ^ 2.4; a plain power of 2.2 would give about
    // 0.2176 and fail.
    EXPECT_NEAR(CMathEngine::GammaToLinearSpace(0.5f), 0.2140f, 1e-4f);
}
