#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/resources/Image.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "platform/ui/graphics/UiRawMesh.h"
#include "platform/ui/graphics/UiTexture.h"
#include "platform/ui/text/UiText.h"
#include "support/TempFolder.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace UiTests;

namespace DrawingTests
{

/// An image that counts how often it builds its mesh.
class CCountingImage final : public CUiImage
{
public:
    int Builds = 0;

protected:
    void PopulateMesh(CUiMesh& mesh) override
    {
        ++Builds;
        CUiImage::PopulateMesh(mesh);
    }
};

} // namespace DrawingTests

using namespace DrawingTests;

namespace
{

/// A canvas on a 540 x 960 window: canvas units are two pixels each way.
CObject& MakeRoot(CUiTestApp& app, const std::string& name = "Canvas", int order = 0)
{
    CObject& root = app.Scene.CreateObject(name);
    CRectTransform::Of(root);
    root.AddComponent<CCanvas>().SetSortOrder(order);
    root.AddComponent<CCanvasScaler>();
    return root;
}

template <class T = CUiImage>
T& Rect(CObject& parent, const std::string& name, vec2 min, vec2 size, const char* color)
{
    CObject& object = parent.CreateChild(name);
    auto& rect = CRectTransform::Of(object);
    rect.SetAnchors(vec2(0), vec2(0));
    rect.SetPivot(vec2(0));
    rect.SetAnchoredPosition(min);
    rect.SetSizeDelta(size);
    auto& graphic = object.AddComponent<T>();
    graphic.SetColor(*ParseHexColor(color));
    return graphic;
}

/// The pixel at a canvas point (the window is half the canvas each way).
vec4 PixelAt(const SImage& image, vec2 canvasPoint)
{
    return image.At(static_cast<int>(canvasPoint.x / 2), image.Height - 1 - static_cast<int>(canvasPoint.y / 2));
}

bool Near(vec4 pixel, const char* hex, float tolerance = 0.03f)
{
    SColor expected = *ParseHexColor(hex);
    return std::abs(pixel.r - expected.r) < tolerance && std::abs(pixel.g - expected.g) < tolerance &&
           std::abs(pixel.b - expected.b) < tolerance;
}

} // namespace

TEST(UiDrawing, ElementsThatDoNotOverlapShareBatchesAndOverlapsKeepTheirOrder)
{
    CUiTestApp app;
    CObject& root = MakeRoot(app);
    // Twenty rows, each a panel with a label: two textures, so two draw calls however many rows.
    for (int i = 0; i < 20; ++i)
    {
        auto& row = Rect(root, "Row" + std::to_string(i), {40, 40 + 90.0f * static_cast<float>(i)}, {600, 80}, "#222C38");
        CObject& label = row.Object().CreateChild("Label");
        CRectTransform::Of(label).Stretch();
        label.AddComponent<CUiText>().SetText("ROW " + std::to_string(i));
    }
    app.Frames(1);
    const auto& list = root.RequireComponent<CCanvas>().DrawList();
    EXPECT_EQ(list.Batches.size(), 2u);
    app.Capture();
    EXPECT_EQ(app.DrawCalls(), 2);

    // A panel over a label over a panel: three batches, drawn in that order.
    auto& under = Rect(root, "Under", {700, 100}, {300, 300}, "#FF0000");
    CObject& label = under.Object().CreateChild("Label");
    CRectTransform::Of(label).Stretch();
    auto& text = label.AddComponent<CUiText>();
    text.SetText("XXXX");
    text.SetFontSize(200);
    text.SetColor(*ParseHexColor("#00FF00"));
    Rect(root, "Over", {700, 100}, {300, 150}, "#0000FF");
    SImage image = app.Capture();
    // The new panel joins the rows' batch and its label theirs: one call more, for the panel on top.
    EXPECT_EQ(app.DrawCalls(), 3);
    EXPECT_TRUE(Near(PixelAt(image, {720, 120}), "#0000FF"));
    // Somewhere in the upper half the label shows over the red panel.
    bool greenSeen = false;
    for (float x = 710; x < 990 && !greenSeen; x += 4)
    {
        greenSeen = Near(PixelAt(image, {x, 330}), "#00FF00", 0.1f);
    }
    EXPECT_TRUE(greenSeen);
    std::printf("shot: %s\n", app.Shot("batches").c_str());
}

TEST(UiDrawing, NothingIsRebuiltWhileNothingChangesAndColourChangesKeepTheMesh)
{
    CUiTestApp app;
    CObject& root = MakeRoot(app);
    auto& image = Rect<CCountingImage>(root, "Panel", {100, 100}, {400, 400}, "#FFFFFF");
    CObject& nestedObject = root.CreateChild("Nested");
    CRectTransform::Of(nestedObject).Stretch();
    auto& nested = nestedObject.AddComponent<CCanvas>();
    auto& inner = Rect(nestedObject, "Inner", {600, 100}, {100, 100}, "#FFFFFF");
    app.Frames(2);
    auto& canvas = root.RequireComponent<CCanvas>();
    std::uint64_t rootVersion = canvas.DrawList().Version;
    std::uint64_t nestedVersion = nested.DrawList().Version;
    int builds = image.Builds;
    app.Frames(5);
    EXPECT_EQ(canvas.DrawList().Version, rootVersion);
    EXPECT_EQ(image.Builds, builds);
    // Nor does the picture: a window whose world stands still need not draw it again.
    app.Ui.UpdateCanvases();
    EXPECT_FALSE(app.Ui.HasChangedSinceDrawn());
    // A colour rebatches the canvas but builds no mesh.
    image.SetColor(*ParseHexColor("#FF0000"));
    app.Ui.UpdateCanvases();
    EXPECT_TRUE(app.Ui.HasChangedSinceDrawn());
    app.Frames(1);
    EXPECT_GT(canvas.DrawList().Version, rootVersion);
    EXPECT_EQ(image.Builds, builds);
    EXPECT_EQ(canvas.DrawList().Vertices[0].Color, SColor(1, 0, 0, 1).ToRgba8());
    // A change inside the nested canvas rebuilds only that canvas.
    rootVersion = canvas.DrawList().Version;
    inner.SetColor(*ParseHexColor("#00FF00"));
    app.Frames(1);
    EXPECT_EQ(canvas.DrawList().Version, rootVersion);
    EXPECT_GT(nested.DrawList().Version, nestedVersion);
    // A resize builds the mesh again.
    CRectTransform::Of(image.Object()).SetSizeDelta({300, 300});
    app.Frames(1);
    EXPECT_EQ(image.Builds, builds + 1);
    SImage shot = app.Capture();
    EXPECT_TRUE(Near(PixelAt(shot, {150, 150}), "#FF0000"));
    EXPECT_TRUE(Near(PixelAt(shot, {650, 150}), "#00FF00"));
    EXPECT_TRUE(Near(PixelAt(shot, {450, 450}), "#000000"));
    // A canvas that goes changes the picture though no draw list was rebuilt.
    app.Frames(1);
    root.SetActive(false);
    app.Ui.UpdateCanvases();
    EXPECT_TRUE(app.Ui.HasChangedSinceDrawn());
}

TEST(UiDrawing, FramesLeftUndrawnLeaveTheDrawListsToTheNextDraw)
{
    CUiTestApp app;
    CObject& root = MakeRoot(app);
    auto& image = Rect<CCountingImage>(root, "Panel", {100, 100}, {400, 400}, "#FFFFFF");
    app.Frames(1);
    auto& canvas = root.RequireComponent<CCanvas>();
    const std::uint64_t version = canvas.DrawList().Version;
    const int builds = image.Builds;
    // Undrawn frames run the layouts and make the meshes (a text's glyphs enter the atlas in the order of its frames)
    // but batch nothing, however much changes meanwhile.
    app.App.Loop().SetDrawing(false);
    image.SetColor(*ParseHexColor("#FF0000"));
    app.Frames(1);
    CRectTransform::Of(image.Object()).SetSizeDelta({300, 300});
    app.Frames(2);
    EXPECT_EQ(canvas.DrawList().Version, version);
    EXPECT_EQ(image.Builds, builds + 1);
    // A draw between frames, as a screenshot's, batches what stands then.
    SImage shot = app.Capture();
    EXPECT_GT(canvas.DrawList().Version, version);
    EXPECT_EQ(image.Builds, builds + 1);
    EXPECT_TRUE(Near(PixelAt(shot, {150, 150}), "#FF0000"));
    EXPECT_TRUE(Near(PixelAt(shot, {450, 450}), "#000000"));
    // Drawn frames batch in their own before-canvas work again.
    app.App.Loop().SetDrawing(true);
    image.SetColor(*ParseHexColor("#00FF00"));
    app.Frames(1);
    EXPECT_EQ(canvas.DrawList().Vertices[0].Color, SColor(0, 1, 0, 1).ToRgba8());
}

namespace
{

/// Whether two draw lists would draw the same: vertices, indices and batches alike.
bool SameDrawList(const SCanvasDrawList& a, const SCanvasDrawList& b)
{
    auto sameVertex = [](const SUiGpuVertex& x, const SUiGpuVertex& y)
    { return x.Position == y.Position && x.Uv == y.Uv && x.Color == y.Color && x.Uv1 == y.Uv1 && x.Grey == y.Grey; };
    auto sameBatch = [](const SUiBatch& x, const SUiBatch& y)
    {
        return x.Texture == y.Texture && x.Material == y.Material && x.Greyed == y.Greyed && x.Clipped == y.Clipped &&
               (!x.Clipped || x.Clip == y.Clip) && x.FirstIndex == y.FirstIndex && x.IndexCount == y.IndexCount && x.Nested == y.Nested;
    };
    return std::equal(a.Vertices.begin(), a.Vertices.end(), b.Vertices.begin(), b.Vertices.end(), sameVertex) && a.Indices == b.Indices &&
           std::equal(a.Batches.begin(), a.Batches.end(), b.Batches.begin(), b.Batches.end(), sameBatch);
}

} // namespace

// The batcher keeps its lists from one build to the next and builds nothing while the canvas looks the same, so every
// kind of change must still rebuild it, into what a batcher that never built before makes of the canvas.
TEST(UiDrawing, EveryChangeToWhatACanvasShowsRebuildsItAsIfFromNothing)
{
    CUiBench bench({540, 960});
    CObject& root = bench.MakeCanvas();
    auto& canvas = root.RequireComponent<CCanvas>();
    const std::vector<std::uint8_t> white(8 * 8 * 4, 255);
    auto first = CSprite::FromPixels("first", 8, 8, white);
    auto second = CSprite::FromPixels("second", 8, 8, white);
    CObject& panelObject = bench.MakeBox(root, "Panel", {100, 100}, {400, 400});
    auto& panel = panelObject.AddComponent<CUiImage>();
    panel.SetSprite(first);
    CObject& badgeObject = bench.MakeBox(root, "Badge", {300, 300}, {400, 400});
    auto& badge = badgeObject.AddComponent<CUiImage>();
    badge.SetColor(*ParseHexColor("#2080FF"));
    CObject& labelObject = bench.MakeBox(root, "Label", {100, 900}, {600, 100});
    auto& label = labelObject.AddComponent<CUiText>();
    label.SetText("READY");
    CObject& fadedObject = bench.MakeBox(root, "Faded", {100, 1200}, {200, 200});
    auto& group = fadedObject.AddComponent<CCanvasGroup>();
    fadedObject.AddComponent<CUiImage>();
    CObject& windowObject = bench.MakeBox(root, "Window", {500, 1200}, {300, 300});
    windowObject.AddComponent<CUiMask>();
    CObject& inside = bench.MakeBox(windowObject, "Inside", {0, 0}, {600, 300});
    inside.AddComponent<CUiImage>().SetColor(*ParseHexColor("#FF8000"));

    struct SCase
    {
        const char* Change;
        std::function<void()> Make;
    };
    const std::vector<SCase> cases = {
        {"a text", [&] { label.SetText("GO"); }},
        {"a colour", [&] { panel.SetColor(*ParseHexColor("#FF0000")); }},
        {"a picture", [&] { panel.SetSprite(second); }},
        {"the order of overlapping elements", [&] { badgeObject.SetSiblingIndex(0); }},
        {"an element hidden", [&] { badgeObject.SetActive(false); }},
        {"an element shown again", [&] { badgeObject.SetActive(true); }},
        {"a graphic switched off", [&] { label.SetEnabled(false); }},
        {"a group faded out", [&] { group.SetAlpha(0); }},
        {"a move", [&] { CRectTransform::Of(panelObject).SetAnchoredPosition({120, 100}); }},
        {"a mask resized", [&] { CRectTransform::Of(windowObject).SetSizeDelta({200, 300}); }},
        {"a new element", [&] { bench.MakeBox(root, "Late", {700, 100}, {100, 100}).AddComponent<CUiImage>(); }},
    };
    bench.Frame();
    for (const auto& change : cases)
    {
        bench.Frame();
        const SCanvasDrawList before = canvas.DrawList();
        bench.Frame();
        EXPECT_EQ(canvas.DrawList().Version, before.Version) << "unchanged, before " << change.Change;
        change.Make();
        bench.Frame();
        EXPECT_GT(canvas.DrawList().Version, before.Version) << change.Change;
        EXPECT_FALSE(SameDrawList(canvas.DrawList(), before)) << change.Change;
        CCanvasBatcher fresh;
        SCanvasDrawList afresh;
        fresh.Build(canvas, afresh);
        EXPECT_TRUE(SameDrawList(canvas.DrawList(), afresh)) << change.Change;
    }
}

// The main menu's map goes on animating under a full-screen menu that fades the HUD out: what the faded group holds,
// its own canvases included, changes nothing on screen until the group shows again.
TEST(UiDrawing, WhatAFadedOutGroupHoldsChangesNothingUntilItShows)
{
    CUiTestApp app;
    CObject& root = MakeRoot(app);
    CObject& layer = root.CreateChild("Hud");
    CRectTransform::Of(layer).Stretch();
    auto& group = layer.AddComponent<CCanvasGroup>();
    CObject& page = layer.CreateChild("Page");
    CRectTransform::Of(page).Stretch();
    page.AddComponent<CCanvas>();
    auto& pulse = Rect(page, "Pulse", {100, 100}, {200, 200}, "#FFFFFF");
    group.SetAlpha(0);
    app.Frames(2);
    for (const char* colour : {"#FF0000", "#00FF00"})
    {
        pulse.SetColor(*ParseHexColor(colour));
        CRectTransform::Of(pulse.Object()).SetAnchoredPosition({110, 100});
        app.Ui.UpdateCanvases();
        EXPECT_FALSE(app.Ui.HasChangedSinceDrawn()) << colour;
        app.Frames(1);
    }
    group.SetAlpha(1);
    app.Ui.UpdateCanvases();
    EXPECT_TRUE(app.Ui.HasChangedSinceDrawn());
    app.Frames(1);
    EXPECT_TRUE(Near(PixelAt(app.Capture(), {200, 200}), "#00FF00"));
}

TEST(UiDrawing, MasksClipFadesGreysAndOverrideSortingDrawOnTop)
{
    CUiTestApp app;
    CObject& root = MakeRoot(app);
    auto& window = Rect(root, "Window", {100, 1000}, {400, 400}, "#202020");
    window.Object().AddComponent<CUiMask>();
    Rect(window.Object(), "Inside", {-200, 100}, {800, 200}, "#FFFFFF");
    // A child wholly outside its mask is not drawn at all.
    Rect(window.Object(), "Outside", {0, 600}, {100, 100}, "#FFFFFF");
    auto& faded = Rect(root, "Faded", {600, 1000}, {200, 200}, "#FFFFFF");
    faded.Object().AddComponent<CCanvasGroup>().SetAlpha(0.5f);
    std::vector<std::uint8_t> red(4 * 4 * 4);
    for (std::size_t i = 0; i < red.size(); i += 4)
    {
        red[i] = 255;
        red[i + 3] = 255;
    }
    app.Ui.Sprites().Add("red", 4, 4, red);
    // The greyed image joins the batch of the one in colour beside it: the batch is drawn greyed where asked only.
    Rect(root, "Red", {300, 300}, {200, 200}, "#FFFFFF").SetSpriteName("red");
    auto& grey = Rect(root, "Grey", {600, 300}, {200, 200}, "#FFFFFF");
    grey.SetSpriteName("red");
    grey.SetGreyscale(true);
    // Drawn first in the hierarchy but sorted above everything.
    CObject& popup = root.CreateChild("Popup");
    CRectTransform::Of(popup).Stretch();
    popup.AddComponent<CCanvas>();
    popup.GetComponent<CCanvas>()->SetOverrideSorting(true);
    popup.GetComponent<CCanvas>()->SetSortOrder(10);
    popup.SetSiblingIndex(0);
    Rect(popup, "Badge", {850, 1700}, {100, 100}, "#FFB020");
    Rect(root, "UnderBadge", {800, 1650}, {200, 200}, "#3D9BFF");
    SImage image = app.Capture();
    std::printf("shot: %s\n", app.Shot("masks").c_str());
    EXPECT_TRUE(Near(PixelAt(image, {300, 1200}), "#FFFFFF"));
    EXPECT_TRUE(Near(PixelAt(image, {300, 1450}), "#000000")) << "the inside child is cut at the mask's edge";
    EXPECT_TRUE(Near(PixelAt(image, {50, 1200}), "#000000"));
    EXPECT_TRUE(Near(PixelAt(image, {150, 1050}), "#202020")) << "nothing of the outside child";
    EXPECT_TRUE(Near(PixelAt(image, {700, 1100}), "#808080", 0.02f));
    vec4 greyed = PixelAt(image, {700, 400});
    EXPECT_NEAR(greyed.r, greyed.g, 0.02f);
    EXPECT_NEAR(greyed.r, 0.299f, 0.03f);
    EXPECT_TRUE(Near(PixelAt(image, {400, 400}), "#FF0000"));
    EXPECT_TRUE(Near(PixelAt(image, {900, 1750}), "#FFB020"));
    EXPECT_TRUE(Near(PixelAt(image, {820, 1670}), "#3D9BFF"));
    bool clippedBatch = false;
    for (const auto& batch : root.RequireComponent<CCanvas>().DrawList().Batches)
    {
        clippedBatch = clippedBatch || batch.Clipped;
    }
    EXPECT_TRUE(clippedBatch);
}

// A ribbon slides out from under its mask's left edge as the padding there tweens to 0; a fill bar keeps its fill
// inside the frame's border. The padding clips pointers as it clips drawing, and it scales with the mask.
TEST(UiDrawing, MaskPaddingMovesTheClippingEdgesForDrawingAndHits)
{
    CUiTestApp app;
    CObject& root = MakeRoot(app);
    auto& window = Rect(root, "Window", {100, 1000}, {400, 400}, "#202020");
    auto& mask = window.Object().AddComponent<CUiMask>();
    Rect(window.Object(), "Inside", {0, 0}, {400, 400}, "#FFFFFF");
    mask.SetPadding({.Left = 100, .Top = 50, .Right = 20, .Bottom = 10});
    SImage image = app.Capture();
    std::printf("shot: %s\n", app.Shot("mask-padding").c_str());
    struct SProbe
    {
        vec2 Point;
        bool Shown;
    };
    const std::vector<SProbe> probes = {
        {{150, 1200}, false}, {{210, 1200}, true}, {{470, 1200}, true}, {{490, 1200}, false},
        {{300, 1005}, false}, {{300, 1015}, true}, {{300, 1345}, true}, {{300, 1360}, false},
    };
    for (const auto& probe : probes)
    {
        EXPECT_EQ(Near(PixelAt(image, probe.Point), "#FFFFFF"), probe.Shown) << probe.Point.x << ", " << probe.Point.y;
        auto hits = app.Ui.Events().RaycastAll(probe.Point / 2.0f);
        bool insideHit = !hits.empty() && hits.front().Object->Name() == "Inside";
        EXPECT_EQ(insideHit, probe.Shown) << "hit at " << probe.Point.x << ", " << probe.Point.y;
    }

    // A change of padding alone redraws: the edge follows it frame by frame.
    mask.SetPaddingLeft(0);
    image = app.Capture();
    EXPECT_TRUE(Near(PixelAt(image, {150, 1200}), "#FFFFFF"));

    // Padding is in the mask's own units, so it shrinks with the mask's scale.
    window.Object().Transform().SetLocalScale(vec3(0.5f, 0.5f, 1));
    mask.SetPadding({.Left = 200});
    image = app.Capture();
    EXPECT_FALSE(Near(PixelAt(image, {180, 1050}), "#FFFFFF")) << "within 100 canvas units of the scaled left edge";
    EXPECT_TRUE(Near(PixelAt(image, {220, 1050}), "#FFFFFF"));

    // Edges padded past each other let nothing through, rather than an area turned inside out.
    window.Object().Transform().SetLocalScale(vec3(1));
    mask.SetPadding({.Left = 300, .Right = 300});
    image = app.Capture();
    for (float x : {150.0f, 300.0f, 450.0f})
    {
        EXPECT_FALSE(Near(PixelAt(image, {x, 1200}), "#FFFFFF")) << x;
    }
    auto hits = app.Ui.Events().RaycastAll(vec2(300, 1200) / 2.0f);
    EXPECT_TRUE(hits.empty() || hits.front().Object->Name() != "Inside");
}

TEST(UiDrawing, ParticlesDrawBetweenTheirSiblingsAndRawMeshesDrawAsGiven)
{
    CUiTestApp app;
    CObject& root = MakeRoot(app);
    Rect(root, "Below", {100, 100}, {800, 800}, "#141A22");
    CObject& sparks = root.CreateChild("Sparks");
    auto& sparkRect = CRectTransform::Of(sparks);
    sparkRect.SetAnchors(vec2(0), vec2(0));
    sparkRect.SetPivot(vec2(0));
    sparkRect.SetAnchoredPosition({200, 200});
    sparkRect.SetSizeDelta({600, 600});
    auto& emitter = sparks.AddComponent<CUiParticleEmitter>();
    emitter.SetColor(*ParseHexColor("#FFB020"));
    emitter.Clear();
    emitter.Emit(60);
    Rect(root, "Above", {100, 100}, {400, 800}, "#3D9BFF");
    app.Frames(3);
    EXPECT_EQ(emitter.ParticleCount(), 60u);
    SImage image = app.Capture();
    std::printf("shot: %s\n", app.Shot("particles").c_str());
    int sparksSeenLeft = 0;
    int sparksSeenRight = 0;
    for (float x = 110; x < 900; x += 6)
    {
        for (float y = 110; y < 900; y += 6)
        {
            if (PixelAt(image, {x, y}).r > 0.5f)
            {
                ++(x < 500 ? sparksSeenLeft : sparksSeenRight);
            }
        }
    }
    EXPECT_EQ(sparksSeenLeft, 0) << "the sibling after the emitter covers its particles";
    EXPECT_GT(sparksSeenRight, 10);
    app.Frames(120);
    EXPECT_EQ(emitter.ParticleCount(), 0u) << "particles end with their lives";

    CObject& shape = root.CreateChild("Shape");
    auto& raw = shape.AddComponent<CUiRawMesh>();
    CUiMesh mesh;
    SUiVertex a{{0, 0}, {0, 0}, SColor(0, 1, 0, 1)};
    SUiVertex b{{200, 0}, {0, 0}, SColor(0, 1, 0, 1)};
    SUiVertex c{{0, 200}, {0, 0}, SColor(0, 1, 0, 1)};
    mesh.AddTriangle(mesh.AddVertex(a), mesh.AddVertex(c), mesh.AddVertex(b));
    raw.SetMesh(mesh);
    CRectTransform::Of(shape).SetAnchors(vec2(0), vec2(0));
    CRectTransform::Of(shape).SetAnchoredPosition({1000, 1000});
    image = app.Capture();
    EXPECT_TRUE(Near(PixelAt(image, {1020, 1020}), "#00FF00"));
    EXPECT_FALSE(Near(PixelAt(image, {1180, 1180}), "#00FF00"));
}

namespace
{

/// A baked atlas of two 64x32 pages read from their files: "orange" on the first, "blue" on the second.
void LoadTwoBakedPages(CUiTestApp& app, const std::filesystem::path& folder)
{
    CImage(64, 32, u8vec4(255, 128, 0, 255)).SavePng(folder / "pages_0.png");
    CImage(64, 32, u8vec4(0, 64, 255, 255)).SavePng(folder / "pages_1.png");
    WriteFile(folder / "pages.json", R"({"pages": ["pages_0.png", "pages_1.png"], "sprites": {
        "orange": {"page": 0, "rect": [4, 4, 24, 24]}, "blue": {"page": 1, "rect": [4, 4, 24, 24]}}})");
    app.Ui.Sprites().LoadBaked((folder / "pages.json").string());
}

} // namespace

TEST(UiDrawing, AtlasPagesNoScreenDrawsLeaveTheGpuAndComeBackFromTheirFiles)
{
    CUiTestApp app;
    const TestSupport::CTempFolder folder("ui-idle-pages");
    LoadTwoBakedPages(app, folder);
    app.Ui.SetPageBudget({.IdleBytes = 0, .IdleSeconds = 1});
    CObject& root = MakeRoot(app);
    auto& picture = Rect(root, "Picture", {100, 100}, {400, 400}, "#FFFFFF");
    picture.SetSpriteName("orange");
    app.Frames(1);
    const std::size_t page = 64 * 32 * 4;
    EXPECT_TRUE(Near(PixelAt(app.Capture(), {300, 300}), "#FF8000"));
    EXPECT_EQ(app.Ui.DrawStats().FilePageBytes, page);

    // Another screen shows the other page; the first stays until it has been idle for a second of real time, however
    // many frames a fast display draws meanwhile.
    picture.SetSpriteName("blue");
    app.Capture();
    EXPECT_EQ(app.Ui.DrawStats().FilePageBytes, 2 * page);
    for (int frame = 0; frame < 500; ++frame)
    {
        app.App.Step(1.0f / 1000.0f);
    }
    EXPECT_EQ(app.Ui.DrawStats().FilePageBytes, 2 * page) << "half a second at a thousand frames a second";

    // A paused window draws next to nothing, yet its pages age all the same: the first frame it draws after the
    // second has passed lets the idle page go.
    app.App.Loop().SetDrawing(false);
    for (int frame = 0; frame < 6; ++frame)
    {
        app.App.Step(0.1f);
    }
    app.App.Loop().SetDrawing(true);
    app.Capture();
    EXPECT_EQ(app.Ui.DrawStats().FilePageBytes, page) << "the idle page went over the budget";

    // Shown again, it is read from its file and looks as it did.
    picture.SetSpriteName("orange");
    EXPECT_TRUE(Near(PixelAt(app.Capture(), {300, 300}), "#FF8000"));
    EXPECT_EQ(app.Ui.DrawStats().FilePageBytes, 2 * page);
    EXPECT_FALSE(app.Ui.Sprites().Find("orange")->Texture()->HoldsPixels()) << "its pixels live on the GPU alone";
}

// The low-memory cleanup takes the atlas pages that the screen does not draw, however lately they were shown, and
// leaves those it draws; a screen that shows a dropped page again reads it from its file, the same as before.
TEST(UiDrawing, TheLowMemoryCleanupDropsAtlasPagesNotOnScreen)
{
    CUiTestApp app;
    const TestSupport::CTempFolder folder("ui-low-memory-pages");
    LoadTwoBakedPages(app, folder);
    CObject& root = MakeRoot(app);
    auto& shown = Rect(root, "Shown", {100, 100}, {400, 400}, "#FFFFFF");
    shown.SetSpriteName("orange");
    auto& other = Rect(root, "Other", {600, 100}, {400, 400}, "#FFFFFF");
    other.SetSpriteName("blue");
    const SImage before = app.Capture();
    const std::size_t page = 64 * 32 * 4;
    ASSERT_EQ(app.Ui.DrawStats().FilePageBytes, 2 * page);

    // The other screen closes a moment ago, well inside the idle time that keeps pages.
    other.Object().SetActive(false);
    app.Capture();
    EXPECT_EQ(app.Ui.DrawStats().FilePageBytes, 2 * page) << "a page just left keeps its place";
    CDevice::FreeMemory();
    const SImage cleaned = app.Capture();
    EXPECT_EQ(app.Ui.DrawStats().FilePageBytes, page) << "only the page on screen stays";
    EXPECT_EQ(PixelAt(cleaned, {300, 300}), PixelAt(before, {300, 300}));
    EXPECT_NE(app.Ui.Sprites().Find("orange")->Texture()->Gpu().Name, 0u);
    EXPECT_EQ(app.Ui.Sprites().Find("blue")->Texture()->Gpu().Name, 0u);

    // Shown again, the dropped page is read anew and draws as it did.
    other.Object().SetActive(true);
    const SImage again = app.Capture();
    EXPECT_EQ(app.Ui.DrawStats().FilePageBytes, 2 * page);
    for (vec2 at : {vec2(300, 300), vec2(800, 300)})
    {
        EXPECT_EQ(PixelAt(again, at), PixelAt(before, at)) << at.x;
    }
    EXPECT_TRUE(Near(PixelAt(again, {800, 300}), "#0040FF"));
}
