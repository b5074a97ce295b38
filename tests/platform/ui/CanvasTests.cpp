#include "UiTestSupport.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/UiImage.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace UiTests;

TEST(UiCanvas, ASwitchedOffNestedCanvasHidesWhatItHoldsAndTakesNoTouches)
{
    CUiTestApp app;
    CObject& root = app.Scene.CreateObject("Canvas");
    root.AddComponent<CCanvas>();
    CObject& screen = root.CreateChild("Screen");
    CRectTransform::Of(screen).Stretch();
    auto& nested = screen.AddComponent<CCanvas>();
    CObject& panel = screen.CreateChild("Panel");
    CRectTransform::Of(panel).Stretch();
    panel.AddComponent<CUiImage>().SetColor(*ParseHexColor("#E5484D"));

    SImage shown = app.Capture();
    EXPECT_GT(shown.At(270, 480).r, 0.8f);
    EXPECT_EQ(app.Ui.Events().RaycastAll({270, 480}).size(), 1u);

    nested.SetEnabled(false);
    SImage hidden = app.Capture();
    EXPECT_LT(hidden.At(270, 480).r, 0.2f);
    EXPECT_TRUE(app.Ui.Events().RaycastAll({270, 480}).empty());
}
