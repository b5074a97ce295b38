#include "platform/content/Fields.h"
#include "platform/device/Files.h"
#include "platform/render/resources/Image.h"
#include "engine/bake/ContentBaker.h"
#include "engine/bake/PreviewRenderer.h"
#include "support/ContentFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace BakeTests
{

using namespace OrvaneEngine;

namespace
{

/// A 96-pixel square preview of a source below the folder's content, which gets the game's shaders, into a picture
/// named after the source.
SPreviewSettings SquarePreview(const std::filesystem::path& root, const std::string& source)
{
    std::filesystem::copy(std::filesystem::path(TestSupport::ContentFolder()) / "shaders", root / "content/shaders");
    SPreviewSettings settings;
    settings.Content = root / "content";
    settings.Out = root / "out";
    settings.Source = source;
    settings.Png = root / (std::filesystem::path(source).stem().string() + ".png");
    settings.Width = 96;
    settings.Height = 96;
    return settings;
}

} // namespace

TEST(PreviewTests, APartOfAScreenIsDrawnWholeOnAScreenOfItsOwn)
{
    const TestSupport::CTempFolder root("preview-part");
    // A dialog's content: no canvas of its own, a red card in the lower half and a blue badge in the upper.
    Platform::WriteFile(root / "content/layouts/part.yaml", R"(name: Part
components:
  - type: CRectTransform
    fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
children:
  - name: Card
    components:
      - type: CRectTransform
        fields: {anchorMin: [0, 0], anchorMax: [1, 0.5], sizeDelta: [0, 0]}
      - type: CUiImage
        fields: {color: "#E02020"}
  - name: Badge
    components:
      - type: CRectTransform
        fields: {anchorMin: [0, 0.5], anchorMax: [1, 1], sizeDelta: [0, 0]}
      - type: CUiImage
        fields: {color: "#2040E0"}
)");
    const SPreviewSettings settings = SquarePreview(root, "content/layouts/part.yaml");
    RenderPreview(settings);
    auto image = Platform::CImage::Load(settings.Png);
    // The top of the picture is its first row.
    ASSERT_EQ(image.Height(), 96);
    auto badge = image.At(48, 20);
    auto card = image.At(48, 76);
    EXPECT_GT(badge.b, 150);
    EXPECT_LT(badge.r, 80);
    EXPECT_GT(card.r, 150);
    EXPECT_LT(card.b, 80);
}

TEST(PreviewTests, ALayoutsSpritesComeFromTheBakedAtlases)
{
    const TestSupport::CTempFolder root("preview-sprites");
    // A baked page of two colours side by side; the layout shows only the green half.
    Platform::CImage page(32, 16, Platform::u8vec4(224, 32, 32, 255));
    for (int y = 0; y < 16; ++y)
    {
        for (int x = 16; x < 32; ++x)
        {
            page.Set(x, y, Platform::u8vec4(32, 224, 32, 255));
        }
    }
    Platform::WriteFile(root / "out/atlases/icons.json",
                        R"({"pages": ["icons_0.png"], "sprites": {"icons/go": {"page": 0, "rect": [16, 0, 16, 16]}}})");
    page.SavePng(root / "out/atlases/icons_0.png");
    Platform::WriteFile(root / "content/layouts/go.yaml", R"(name: Go
components:
  - type: CRectTransform
    fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
  - type: CUiImage
    fields: {sprite: icons/go}
)");
    const SPreviewSettings settings = SquarePreview(root, "content/layouts/go.yaml");
    RenderPreview(settings);
    const auto middle = Platform::CImage::Load(settings.Png).At(48, 48);
    EXPECT_GT(middle.g, 150);
    EXPECT_LT(middle.r, 80);
}

TEST(PreviewTests, DrawsAModelUnderItsPalettesSun)
{
    const TestSupport::CTempFolder root("preview");
    Platform::WriteFile(root / "content/palettes/base.yaml", "colors: {red: \"#E02020\"}\nlight:\n  sun: {direction: [0.3, -0.8, 0.5]}\n");
    Platform::WriteFile(root / "content/models/box.yaml", "palette: base\nparts:\n  - box: {size: 1, bevel: 0.05}\n    color: red\n");

    SPreviewSettings settings = SquarePreview(root, "content/models/box.yaml");
    RenderPreview(settings);
    auto image = Platform::CImage::Load(settings.Png);
    ASSERT_EQ(image.Width(), 96);
    // The box fills the middle of the frame, red.
    auto middle = image.At(48, 48);
    EXPECT_GT(middle.r, 90);
    EXPECT_GT(middle.r, middle.g * 2);
    EXPECT_TRUE(std::filesystem::exists(root / "out/models/box.gltf"));

    settings.Source = "content/models/none.yaml";
    EXPECT_THROW(RenderPreview(settings), Platform::CContentError);
}

} // namespace BakeTests
