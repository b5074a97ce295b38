#include "platform/render/resources/Image.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ResultTests
{
namespace
{

/// A point of a result screen's picture that its gradient must paint, and what it looks like there.
struct SPaintedPoint
{
    const char* File;
    int X;
    int Y;
    /// The lowest alpha there, and the lowest value of the picture's own colour channel (0 red, 2 blue).
    int MinAlpha;
    int Channel;
    int MinValue;
};

// The pictures' gradients run across their shapes: a bounding-box gradient whose ends are written as bare numbers
// was taken by the rasteriser as a gradient one pixel long, which left the lost mission's blood edges and the totals'
// underlines clear past their first row and the play styles' badges a flat dark fill.
TEST(CResultArtTest, EachGradientPaintsAcrossItsShape)
{
    const SPaintedPoint points[] = {
        {"sprites/blood_edge.svg", 270, 50, 128, 0, 80},
        {"sprites/underline.svg", 128, 6, 200, 0, 200},
        {"methods/Ghost.svg", 128, 50, 250, 2, 150},
    };
    const std::filesystem::path folder = std::filesystem::path(TestSupport::ContentFolder()) / "layouts/missionresult";
    for (const SPaintedPoint& point : points)
    {
        const Platform::CImage image = Platform::CImage::Load(folder / point.File);
        const auto pixel = image.At(point.X, point.Y);
        EXPECT_GE(int(pixel.a), point.MinAlpha) << point.File;
        EXPECT_GE(int(pixel[point.Channel]), point.MinValue) << point.File;
    }
}

} // namespace
} // namespace ResultTests
