/*
 * Draws one panel with a centred label in several scripts, from components added in code, and
 * checks a pixel, the text fit and the number of draw calls.
 */
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace UiTests;

TEST(UiSmoke, DrawsAPanelWithText)
{
    CUiTestApp app;
    CObject& root = app.Scene.CreateObject("Canvas");
    root.AddComponent<CCanvas>();
    root.AddComponent<CCanvasScaler>();
    CObject& panel = root.CreateChild("Panel");
    auto& panelRect = CRectTransform::Of(panel);
    panelRect.SetSizeDelta({800, 600});
    auto& image = panel.AddComponent<CUiImage>();
    image.SetColor(*ParseHexColor("#222C38"));
    CObject& label = panel.CreateChild("Label");
    CRectTransform::Of(label).Stretch();
    auto& text = label.AddComponent<CUiText>();
    text.SetText("HELLO МИР Việt नमस्ते 你好");
    text.SetFont("RobotoCondensed-Bold");
    text.SetFontSize(60);
    text.SetAlignment(EAlignment::Center);
    text.SetColor(*ParseHexColor("#F2F5F8"));
    std::string path = app.Shot("smoke");
    std::printf("shot: %s\n", path.c_str());
    SImage shot = app.Capture();
    // At half scale the panel covers 400 pixels, from x = 70 to 470, so x = 80 is just inside its
    // left edge.
    vec4 center = shot.At(270 - 190, 480);
    EXPECT_NEAR(center.r, 0x22 / 255.0f, 0.02f);
    EXPECT_FALSE(text.IsClipped());
    // Characters from four scripts must still share draw calls instead of taking one each.
    EXPECT_LE(app.DrawCalls(), 3);
}
