/*
 * Checks that a canvas reflects the object tree as it is at the moment of asking. The first test
 * compares captured pixels and touch hits before and after a nested canvas is switched off. The
 * others change the tree or its components step by step and ask the same canvas again after each
 * change, so a result kept too long shows up as a wrong list or alpha. The steps build on each
 * other, so their order matters.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/UiImage.h"
#include "UiTestSupport.h"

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
    // The red channel is E5, or 229 / 255 = 0.9, which clears the 0.8 limit below while the panel
    // is drawn.
    panel.AddComponent<CUiImage>().SetColor(*ParseHexColor("#E5484D"));

    SImage shown = app.Capture();
    EXPECT_GT(shown.At(270, 480).r, 0.8f);
    EXPECT_EQ(app.Ui.Events().RaycastAll({270, 480}).size(), 1u);

    // Only the canvas component goes off; the object and its panel stay active. Both drawing and
    // hit testing must still leave the panel out.
    nested.SetEnabled(false);
    SImage hidden = app.Capture();
    EXPECT_LT(hidden.At(270, 480).r, 0.2f);
    EXPECT_TRUE(app.Ui.Events().RaycastAll({270, 480}).empty());
}

TEST(UiCanvas, EveryWalkSeesTheTreeAsItStandsNow)
{
    // Walks reuse what they found while the hierarchy stays the same, so each kind of change must reach the next one.
    CUiTestApp app;
    CObject& root = app.Scene.CreateObject("Canvas");
    auto& canvas = root.AddComponent<CCanvas>();
    CObject& branch = root.CreateChild("Branch");
    auto& group = branch.AddComponent<CCanvasGroup>();
    auto& first = branch.CreateChild("First").AddComponent<CUiImage>();
    CObject& hidden = root.CreateChild("Hidden");
    hidden.AddComponent<CCanvas>().SetEnabled(false);
    // Lists graphics with their inherited alpha cut to three characters, so 0.500000 reads "0.5",
    // and nested canvases by name alone. The list keeps the order of the visit.
    auto walk = [&]
    {
        std::vector<std::string> seen;
        canvas.VisitElements([&](CUiGraphic& graphic, const SCanvasInherited& inherited)
                             { seen.push_back(graphic.Object().Name() + " " + std::to_string(inherited.Alpha).substr(0, 3)); },
                             [&](CCanvas& nested) { seen.push_back("nested " + nested.Object().Name()); });
        return seen;
    };
    using Seen = std::vector<std::string>;
    EXPECT_EQ(walk(), (Seen{"First 1.0"}));

    group.SetAlpha(0.5f);
    EXPECT_EQ(walk(), (Seen{"First 0.5"})) << "a fade is read on every walk";
    CObject& second = branch.CreateChild("Second");
    auto& secondImage = second.AddComponent<CUiImage>();
    EXPECT_EQ(walk(), (Seen{"First 0.5", "Second 0.5"}));
    // Sibling order decides the visiting order, so the second image now comes first.
    second.SetSiblingIndex(0);
    EXPECT_EQ(walk(), (Seen{"Second 0.5", "First 0.5"}));
    secondImage.SetEnabled(false);
    EXPECT_EQ(walk(), (Seen{"First 0.5"}));
    secondImage.SetEnabled(true);
    // A disabled group no longer fades what is below it, so both images return to 1.0.
    group.SetEnabled(false);
    EXPECT_EQ(walk(), (Seen{"Second 1.0", "First 1.0"}));
    second.SetParent(&hidden);
    EXPECT_EQ(walk(), (Seen{"First 1.0"})) << "under a switched-off canvas";
    // The nested canvas is now reported, but the image moved under it is not: this walk names a
    // nested canvas without listing its graphics.
    hidden.RequireComponent<CCanvas>().SetEnabled(true);
    EXPECT_EQ(walk(), (Seen{"First 1.0", "nested Hidden"}));
    branch.SetActive(false);
    EXPECT_EQ(walk(), (Seen{"nested Hidden"}));
    branch.SetActive(true);
    // The branch is active again, so the image would be back if it were not destroyed. It must be
    // missing at once, with no frame run in between.
    first.Object().Destroy();
    EXPECT_EQ(walk(), (Seen{"nested Hidden"}));
}

TEST(UiCanvas, AWalkSeesTheObjectsAboveItsCanvasAsTheyStandNow)
{
    // A walk is kept while nothing changes below its canvas or on the objects above it, so those changes must reach it.
    CUiTestApp app;
    CObject& top = app.Scene.CreateObject("Top");
    CObject& middle = top.CreateChild("Middle");
    CObject& root = middle.CreateChild("Canvas");
    auto& canvas = root.AddComponent<CCanvas>();
    root.CreateChild("Image").AddComponent<CUiImage>();
    CObject& faded = app.Scene.CreateObject("Faded");
    faded.AddComponent<CCanvasGroup>().SetAlpha(0.25f);
    // Asks the canvas afresh on each call, so each check below sees the change made just before
    // it.
    auto alpha = [&] { return canvas.Inherited().Alpha; };
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    // A group outside the canvas's chain of parents must have no effect.
    app.Scene.CreateObject("Elsewhere").AddComponent<CCanvasGroup>().SetAlpha(0.1f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "another tree";
    auto& group = top.AddComponent<CCanvasGroup>();
    group.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(alpha(), 0.5f) << "a group added at the top";
    group.SetEnabled(false);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "the group switched off";
    // Moves the canvas along with its parent, so the change happens two levels above it. Top's
    // group is off at this point, and 0.25 comes from the new parent alone.
    middle.SetParent(&faded);
    EXPECT_FLOAT_EQ(alpha(), 0.25f) << "moved under another parent";
    middle.SetParent(&top);
    // Back under the first parent with its group on again: the result is 0.5, with nothing left of
    // the 0.25.
    group.SetEnabled(true);
    EXPECT_FLOAT_EQ(alpha(), 0.5f) << "moved back";
}
