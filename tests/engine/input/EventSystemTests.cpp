/*
 * Tests how input locks decide which touches pass. Locks are added to and removed from the event
 * system, and those on the highest layer held decide alone which objects stay touchable and
 * whether the back key works. Several tests hand a list of hits straight to the filter, without a
 * canvas. The last one sends raycasts through the UI system, where a canvas obeys the locks only
 * if it has a raycaster tied to the event system.
 */
#include "engine/input/EventSystem.h"

#include "platform/app/FrameLoop.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/input/DefaultInputLock.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/LockObject.h"
#include "engine/input/ScopedInputLock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Platform;
using namespace OrvaneEngine;

namespace
{

/// A lock of the game's own kind: any layer, any allowed objects, back key as asked.
class CGameLock final : public IInputLock
{
public:
    CGameLock(std::int32_t layer, std::vector<CRef<CObject>> allowed, bool blockBack = false)
        : _layer(layer), _allowed(std::move(allowed)), _blockBack(blockBack)
    {
    }
    const std::string& Name() const override { return _name; }
    std::int32_t Layer() const override { return _layer; }
    const std::vector<CRef<CObject>>& AllowedObjects() const override { return _allowed; }
    bool BlockBackButton() const override { return _blockBack; }

private:
    std::string _name = "Game";
    std::int32_t _layer;
    std::vector<CRef<CObject>> _allowed;
    bool _blockBack;
};

/// A screen with a panel holding a button, and a second button outside it.
class CEventSystemTest : public testing::Test
{
protected:
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CScene& Scene = Scenes.Create("Main");
    CEventSystem& Events = Scene.CreateObject("EventSystem").AddComponent<CEventSystem>();
    CObject& Screen = Scene.CreateObject("Screen");
    CObject& Panel = Screen.CreateChild("Panel");
    CObject& InPanel = Panel.CreateChild("Button");
    CObject& Outside = Screen.CreateChild("Other");

    // Wraps the objects in bare hits, lets FilterRaycasts strike out the refused ones in place and
    // returns the names left, in their order.
    std::vector<std::string> Kept(std::vector<CObject*> objects) const
    {
        std::vector<SUiRaycastHit> hits;
        for (auto* object : objects)
        {
            SUiRaycastHit hit;
            hit.Object = CRef<CObject>(object);
            hits.push_back(hit);
        }
        Events.FilterRaycasts(hits);
        std::vector<std::string> names;
        for (const auto& hit : hits)
        {
            names.push_back(hit.Object->Name());
        }
        return names;
    }
    std::vector<std::string> KeptOfAll() const { return Kept({&Screen, &Panel, &InPanel, &Outside}); }
};

} // namespace

TEST_F(CEventSystemTest, WithoutLocksEveryTouchPassesAndBackWorks)
{
    EXPECT_EQ(KeptOfAll(), (std::vector<std::string>{"Screen", "Panel", "Button", "Other"}));
    EXPECT_FALSE(Events.IsInputLocked());
    EXPECT_FALSE(Events.IsBackButtonBlocked());
    EXPECT_FALSE(Events.HighestLayer());
}

TEST_F(CEventSystemTest, OnlyTheTopLayerDecidesWhatStaysTouchable)
{
    // Layer 4 beats layer 1: the Panel is allowed and its child Button with it, while the objects
    // and the back-key block of the lower lock count for nothing.
    CGameLock tutorial(4, {CRef<CObject>(Panel)});
    CGameLock lower(1, {CRef<CObject>(Outside), CRef<CObject>(Screen)}, true);
    Events.AddInputLocker(lower);
    Events.AddInputLocker(tutorial);
    EXPECT_EQ(KeptOfAll(), (std::vector<std::string>{"Panel", "Button"}));
    EXPECT_FALSE(Events.IsBackButtonBlocked());
    EXPECT_EQ(Events.HighestLayer(), 4);

    CGameLock sameLayer(4, {CRef<CObject>(Outside)}, true);
    Events.AddInputLocker(sameLayer);
    // Locks sharing the top layer add up: what either allows may be touched, and one that blocks
    // the back key is enough.
    EXPECT_EQ(KeptOfAll(), (std::vector<std::string>{"Panel", "Button", "Other"}));
    EXPECT_TRUE(Events.IsBackButtonBlocked());
    EXPECT_EQ(Events.GetHighestLayerLocks().size(), 2u);

    Events.RemoveInputLocker(tutorial);
    Events.RemoveInputLocker(sameLayer);
    // Only layer 1 is left. It allows the Screen, which stands above the other three in the tree,
    // so all four objects pass, and its back-key block now takes effect.
    EXPECT_EQ(KeptOfAll(), (std::vector<std::string>{"Screen", "Panel", "Button", "Other"}));
    EXPECT_TRUE(Events.IsBackButtonBlocked());
}

TEST_F(CEventSystemTest, AMenuAnimationLockRefusesEverythingAboveATutorialLock)
{
    CGameLock tutorial(12, {CRef<CObject>(InPanel)});
    CDefaultInputLock animation("MenuAnimation");
    Events.AddInputLocker(tutorial);
    Events.AddInputLocker(animation);
    // A default lock without allowed objects refuses everything and blocks the back key, on the
    // highest layer a signed 32-bit integer can hold.
    EXPECT_TRUE(KeptOfAll().empty());
    EXPECT_TRUE(Events.IsBackButtonBlocked());
    EXPECT_EQ(Events.HighestLayer(), 2147483647);

    CDefaultInputLock dialog("Dialog", {CRef<CObject>(Panel)});
    Events.RemoveInputLocker(animation);
    Events.AddInputLocker(dialog);
    // The tutorial alone would leave just the Button; that the Panel passes too shows that the
    // dialog decides.
    EXPECT_EQ(KeptOfAll(), (std::vector<std::string>{"Panel", "Button"}));
}

TEST_F(CEventSystemTest, LocksAreASetAndClearAllLetsGoOfEveryOne)
{
    CDefaultInputLock lock("Ad");
    Events.AddInputLocker(lock);
    Events.AddInputLocker(lock);
    // Added twice, removed once: a system that counted would still be locked here.
    Events.RemoveInputLocker(lock);
    EXPECT_FALSE(Events.IsInputLocked());
    // Removing a lock that isn't held has to do nothing.
    Events.RemoveInputLocker(lock);

    CGameLock other(3, {});
    Events.AddInputLocker(lock);
    Events.AddInputLocker(other);
    Events.ClearAll();
    EXPECT_FALSE(Events.IsInputLocked());
    EXPECT_FALSE(Events.HighestLayer());
    EXPECT_EQ(KeptOfAll().size(), 4u);
    EXPECT_EQ(CLockObject("Loading").Name, "Loading");
}

TEST_F(CEventSystemTest, ALockDestroyedWhileHeldLetsGoOfItself)
{
    // A dialog torn down with its screen, as when the game quits with the dialog open, without removing its lock.
    CGameLock below(3, {});
    Events.AddInputLocker(below);
    {
        auto dialog = std::make_unique<CDefaultInputLock>("Dialog");
        Events.AddInputLocker(*dialog);
        EXPECT_EQ(Events.HighestLayer(), CDefaultInputLock::TopLayer);
    }
    // The dialog was destroyed at the end of the block without RemoveInputLocker; the lock below
    // it decides again.
    EXPECT_EQ(Events.HighestLayer(), 3);
    Events.RemoveInputLocker(below);
    EXPECT_FALSE(Events.IsInputLocked());

    // A lock that outlives a cleared system is no longer tied to it.
    auto late = std::make_unique<CDefaultInputLock>("Late");
    Events.AddInputLocker(*late);
    Events.ClearAll();
    late.reset();
    EXPECT_FALSE(Events.IsInputLocked());
}

TEST_F(CEventSystemTest, AScopedHoldLetsGoOnceAndOnlyThroughAnEventSystemStillStanding)
{
    CGameLock lock(3, {});
    {
        CScopedInputLock hold(Events, lock);
        EXPECT_EQ(Events.HighestLayer(), 3);
        hold.Release();
        EXPECT_FALSE(Events.IsInputLocked());
        // The lock's owner takes it again; the released hold's end leaves it held.
        Events.AddInputLocker(lock);
    }
    // The hold's destructor has run by now; had it let go a second time, it would have taken away
    // the owner's lock.
    EXPECT_TRUE(Events.IsInputLocked());
    Events.RemoveInputLocker(lock);

    // The event system's scene goes while a phase still waits under its hold.
    auto hold = std::make_unique<CScopedInputLock>(Events, lock);
    // The hold ends after Destroy but before the flush, so it meets an event system that is
    // already going and must not throw.
    Events.Object().Destroy();
    EXPECT_NO_THROW(hold.reset());
    Scene.FlushDestroyed();
}

TEST(EventSystemDragThreshold, FollowsTheScreenWidth)
{
    // The rows fit width / 48 rounded down: 1080 / 48 = 22.5 gives 22, and 1889 / 48 = 39.35 gives
    // 39.
    for (auto [width, threshold] : {std::pair{1080, 22}, {1920, 40}, {2400, 50}, {1889, 39}, {0, 0}})
    {
        EXPECT_EQ(CEventSystem::DragThresholdFor(width), threshold) << width;
    }
}

TEST_F(CEventSystemTest, FilteredCanvasesObeyTheLocksAndOthersDoNot)
{
    CUiSystem ui;
    CCanvas::SetScreen({1080, 1920});
    // Makes a root canvas with one 200 x 200 image in it. The screen's middle, (540, 960), lies on
    // both images and (10, 10) on neither.
    auto makeCanvas = [&](const std::string& name, int order, bool filtered) -> CObject&
    {
        CObject& root = Scene.CreateObject(name);
        root.AddComponent<CCanvas>().SetSortOrder(order);
        if (filtered)
        {
            root.AddComponent<CGraphicRaycaster>().Inject(Events);
        }
        CObject& image = root.CreateChild(name + "Image");
        CRectTransform::Of(image).SetSizeDelta({200, 200});
        image.AddComponent<CUiImage>();
        return root;
    };
    CObject& menu = makeCanvas("Menu", 1, true);
    makeCanvas("Hud", 0, false);
    Events.Construct();
    Loop.RunFrame(1.0f / 60.0f);
    ui.UpdateCanvases();
    EXPECT_FLOAT_EQ(ui.Events().PixelDragThreshold(), 22);

    auto hitNames = [&]
    {
        std::vector<std::string> names;
        for (const auto& hit : ui.Events().RaycastAll({540, 960}))
        {
            names.push_back(hit.Object->Name());
        }
        return names;
    };
    // The canvas with the higher sort order is hit first.
    EXPECT_EQ(hitNames(), (std::vector<std::string>{"MenuImage", "HudImage"}));
    CDefaultInputLock animation("MenuAnimation");
    Events.AddInputLocker(animation);
    EXPECT_EQ(hitNames(), std::vector<std::string>{"HudImage"});
    // The Hud has no raycaster of this kind, so it is still hit and the pointer still counts as
    // over the UI.
    EXPECT_TRUE(Events.IsPointerOverUi({540, 960}));
    Events.RemoveInputLocker(animation);
    menu.RequireComponent<CGraphicRaycaster>().SetEnabled(false);
    // A disabled raycaster takes its canvas out of the hits altogether; the canvas doesn't fall
    // back to unfiltered touches.
    EXPECT_EQ(hitNames(), std::vector<std::string>{"HudImage"});
    EXPECT_FALSE(Events.IsPointerOverUi({10, 10}));
}
