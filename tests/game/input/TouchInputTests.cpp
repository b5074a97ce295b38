/*
 * Feeds made-up pointer events, wheel turns and key presses into the input classes and compares
 * the signals that come out. The fixture wires a touch surface to an event system and a bus, then
 * logs most touch signals as words in one list, so a test can check their order as well as their
 * presence. Drag movements go to a list of their own. The later tests add and remove input locks,
 * directly or through signals, and ask the event system what is still allowed.
 */
#include "game/input/TouchInput.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/input/KeyInputs.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Morvik;
using Platform::SPointerEventData;
using Platform::vec2;

namespace
{

class CTouchInputTest : public testing::Test
{
protected:
    CTouchInputTest()
    {
        auto& object = Scene.CreateObject("TouchSurface");
        Events = &Scene.CreateObject("EventSystem").AddComponent<OrvaneEngine::CEventSystem>();
        Touch = &object.AddComponent<CTouchInput>();
        // Both collaborators must exist before this call, and Construct and Initialize follow it
        // in that order. The log subscribes after the touch input has been set up.
        Touch->Inject(*Events, Bus, nullptr);
        Touch->Construct();
        Touch->Initialize();
        Bus.Subscribe<CTouchInputStartSignal>([this](const CTouchInputStartSignal&) { Log.emplace_back("start"); });
        // The suppressed flag tells a release that fires from one that must not, so it gets its
        // own word in the log.
        Bus.Subscribe<CTouchInputEndSignal>([this](const CTouchInputEndSignal& signal)
                                            { Log.emplace_back(signal.IsShootSuppressed ? "end suppressed" : "end"); });
        Bus.Subscribe<CPinchStartSignal>([this](const CPinchStartSignal&) { Log.emplace_back("pinch start"); });
        Bus.Subscribe<CPinchEndSignal>([this](const CPinchEndSignal&) { Log.emplace_back("pinch end"); });
        Bus.Subscribe<CUnzoomRequestSignal>([this](const CUnzoomRequestSignal&) { Log.emplace_back("unzoom"); });
        Bus.Subscribe<CDragUpdateSignal>([this](const CDragUpdateSignal& signal) { Drags.push_back(signal.MovementDelta); });
        // A new touch input ignores touches until the first loading screen has gone.
        Bus.Send(CLoadingScreenHiddenSignal());
    }

    static SPointerEventData Pointer(int id, vec2 position, double pressTime = 0)
    {
        SPointerEventData data;
        data.PointerId = id;
        data.Position = position;
        data.PressTime = pressTime;
        return data;
    }

    // Down, Move and Up call the surface's handlers directly, with no event system routing in
    // between. The id ties the calls of one finger together.
    void Down(int id, vec2 position, double pressTime = 0)
    {
        auto data = Pointer(id, position, pressTime);
        Touch->OnPointerDown(data);
    }
    void Move(int id, vec2 position)
    {
        auto data = Pointer(id, position);
        Touch->OnDrag(data);
    }
    void Up(int id)
    {
        // The position is left at its default, as these tests do not depend on where a finger is
        // lifted.
        auto data = Pointer(id, {});
        Touch->OnPointerUp(data);
    }

    Platform::CScheduler Scheduler;
    Platform::CScene Scene{"Touch"};
    OrvaneEngine::CRootEventBus Bus;
    // Events and Touch point to components that belong to objects in Scene, so they are valid only
    // as long as those objects are.
    OrvaneEngine::CEventSystem* Events = nullptr;
    CTouchInput* Touch = nullptr;
    std::vector<std::string> Log;
    std::vector<vec2> Drags;
};

TEST_F(CTouchInputTest, OneFingerStartsDragsAndEndsWithAShot)
{
    Down(1, {100, 100});
    Move(1, {150, 100});
    // One frame at 60 per second. The flag says whether a press is still held: with true a drag
    // goes on, with false it ends even if no release was heard.
    Touch->Step(1.0f / 60.0f, true);
    Up(1);
    EXPECT_EQ(Log, (std::vector<std::string>{"start", "end"}));
    ASSERT_FALSE(Drags.empty());
    // The finger went from x 100 to 150 at the same height, so the movement must be positive in x
    // and exactly 0 in y.
    EXPECT_GT(Drags.front().x, 0.0f);
    EXPECT_EQ(Drags.front().y, 0.0f);
}

TEST_F(CTouchInputTest, TwoFingersPinchAndTheLastOneLeftGoesOnDragging)
{
    Down(1, {100, 100}, 1.0);
    Down(2, {300, 100}, 2.0);
    // A third finger neither starts another pinch nor ends the running one when it lifts. Lifting
    // finger 1 ends the pinch, and finger 2 carries on the same drag, so no second "start" is
    // logged.
    Down(3, {500, 500}, 3.0);
    Up(3);
    Up(1);
    EXPECT_TRUE(Touch->IsDragging());
    Move(2, {320, 100});
    Touch->Step(1.0f / 60.0f, true);
    Up(2);
    EXPECT_EQ(Log, (std::vector<std::string>{"start", "pinch start", "pinch end", "end"}));
    EXPECT_FALSE(Drags.empty());
}

TEST_F(CTouchInputTest, AReleaseOverTheUnzoomButtonSuppressesTheShotAndUnzooms)
{
    Bus.Send(CUnzoomButtonHoverSignal(true));
    Down(1, {100, 100});
    Up(1);
    // The drag has to end without a shot before the unzoom is asked for, and the log fixes that
    // order.
    EXPECT_EQ(Log, (std::vector<std::string>{"start", "end suppressed", "unzoom"}));
}

TEST_F(CTouchInputTest, ABlockedOrLoadingSurfaceIgnoresNewTouches)
{
    Bus.ProcessTask(CBlockDragInputRequest(true));
    Down(1, {100, 100});
    // Input is unblocked again before the load starts, so the load alone must be what keeps the
    // second touch out.
    Bus.ProcessTask(CBlockDragInputRequest(false));
    Bus.Send(CGameModeLoadStartedSignal(std::make_shared<CMainMenuGameMode>()));
    Down(2, {100, 100});
    EXPECT_TRUE(Log.empty());
    EXPECT_FALSE(Touch->IsDragging());
}

// A finger lifted where the surface cannot hear it (behind the pause menu, during a load) still ends the drag, but
// never fires the shot while input is blocked or a mode loads.
TEST_F(CTouchInputTest, AMissedReleaseEndsTheDragAndFiresNoShotWhileInputIsHeldBack)
{
    struct SCase
    {
        const char* Name;
        // Applied after the finger is down, because a surface that is already held back would
        // ignore the touch and leave no drag to end.
        std::function<void(OrvaneEngine::IEventBus&)> HoldBack;
        const char* Expected;
    };
    const std::vector<SCase> cases{
        {"free", [](OrvaneEngine::IEventBus&) {}, "end"},
        {"blocked", [](OrvaneEngine::IEventBus& bus) { bus.ProcessTask(CBlockDragInputRequest(true)); }, "end suppressed"},
        {"loading", [](OrvaneEngine::IEventBus& bus) { bus.Send(CGameModeLoadStartedSignal(std::make_shared<CNullGameMode>())); },
         "end suppressed"},
    };
    for (const auto& test : cases)
    {
        // All cases share one fixture, so each round undoes the block and the load of the one
        // before. Finger 1 can be used again because the round before ended with no touches left.
        Log.clear();
        Bus.ProcessTask(CBlockDragInputRequest(false));
        Bus.Send(CLoadingScreenHiddenSignal());
        Down(1, {100, 100});
        test.HoldBack(Bus);
        // Holding input back does not end a drag by itself: while the press is held it goes on,
        // and the next step, with false, ends it.
        Touch->Step(1.0f / 60.0f, true);
        EXPECT_TRUE(Touch->IsDragging()) << test.Name;
        Touch->Step(1.0f / 60.0f, false);
        EXPECT_FALSE(Touch->IsDragging()) << test.Name;
        EXPECT_EQ(Touch->Touches().Count(), 0u) << test.Name;
        EXPECT_EQ(Log, (std::vector<std::string>{"start", test.Expected})) << test.Name;
    }
}

// A pinch in a mission zooms nothing and, the second time, stops the mission to tell the player to use one finger:
// the wheel, which a mouse turns all the time and which is no second finger, steps the scope there instead.
TEST_F(CTouchInputTest, TheWheelIsAViewersPinchButStepsTheScopeInAMission)
{
    std::vector<float> notches;
    Bus.Subscribe<CScopeZoomWheelSignal>([&notches](const CScopeZoomWheelSignal& signal) { notches.push_back(signal.Notches); });
    auto scroll = [this](float amount)
    {
        SPointerEventData data;
        data.Scroll = amount;
        Touch->OnScroll(data);
    };
    // No mission has been loaded yet, so one notch gives a whole pinch, start and end together,
    // and no scope step.
    scroll(1);
    EXPECT_EQ(Log, (std::vector<std::string>{"pinch start", "pinch end"}));
    EXPECT_TRUE(notches.empty());

    Log.clear();
    Bus.Send(CGameModeLoadedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{})));
    scroll(1);
    scroll(-0.5f);
    EXPECT_TRUE(Log.empty());
    // Notches arrive with their sign and fraction intact, so -0.5 stays half a notch the other
    // way.
    EXPECT_EQ(notches, (std::vector<float>{1, -0.5f}));

    // Behind a tip or the pause menu the view takes no wheel.
    Bus.ProcessTask(CBlockDragInputRequest(true));
    scroll(1);
    EXPECT_EQ(notches.size(), 2u);
    EXPECT_TRUE(Log.empty());
}

TEST_F(CTouchInputTest, AnUnzoomRequestEndsARunningDragWithoutAShot)
{
    Down(1, {100, 100});
    Bus.Send(CUnzoomRequestSignal());
    // A second request finds no drag and changes nothing.
    Bus.Send(CUnzoomRequestSignal());
    // The log listens to the request itself, so both requests show up as "unzoom", while the drag
    // ends once and ahead of the first.
    EXPECT_EQ(Log, (std::vector<std::string>{"start", "end suppressed", "unzoom", "unzoom"}));
}

TEST(CInputLockTest, TheHighestLayerDecidesWhatIsTouchableAndWhetherBackIsBlocked)
{
    Platform::CScene scene{"Locks"};
    auto& events = scene.CreateObject("EventSystem").AddComponent<OrvaneEngine::CEventSystem>();
    auto& menuButton = scene.CreateObject("MenuButton");
    auto& overlayButton = scene.CreateObject("OverlayButton");
    auto& child = overlayButton.CreateChild("Label");
    CInputLock menu("Menu", EInputLockLayer::Menu, menuButton, false);
    CInputLock overlay("Overlay", EInputLockLayer::FullscreenOverlay, overlayButton, false);
    CInputLock blocking("Loader", EInputLockLayer::FullscreenOverlay, true);
    events.AddInputLocker(menu);
    events.AddInputLocker(overlay);
    EXPECT_FALSE(events.IsAllowed(menuButton));
    // Allowing an object allows its children too: the label was never listed, only the button
    // above it.
    EXPECT_TRUE(events.IsAllowed(child));
    EXPECT_FALSE(events.IsBackButtonBlocked());
    events.AddInputLocker(blocking);
    // Added twice on purpose: the single removal below must be enough to unblock the back button,
    // so additions are not counted.
    events.AddInputLocker(blocking);
    EXPECT_TRUE(events.IsBackButtonBlocked());
    // The blocking lock sits on the same layer and names no objects, yet it does not take away
    // what the overlay lock allows there.
    EXPECT_TRUE(events.IsAllowed(overlayButton));
    events.RemoveInputLocker(blocking);
    EXPECT_FALSE(events.IsBackButtonBlocked());
    events.RemoveInputLocker(overlay);
    // With the overlay layer empty the menu lock decides again, and what was allowed swaps round.
    EXPECT_TRUE(events.IsAllowed(menuButton));
    EXPECT_FALSE(events.IsAllowed(overlayButton));
}

TEST(CInputLockTest, ALockSeesWhatItsOwnerAddsToItsListLater)
{
    Platform::CScene scene{"Locks"};
    auto& events = scene.CreateObject("EventSystem").AddComponent<OrvaneEngine::CEventSystem>();
    auto& later = scene.CreateObject("ReloadButton");
    // The list is shared between the test and the lock. While it is empty nothing is allowed, and
    // an object added later counts without adding the lock again.
    auto allowed = std::make_shared<CInputLock::CAllowedObjects>();
    CInputLock tutorial("Tutorial", EInputLockLayer::Tutorial, allowed, false);
    events.AddInputLocker(tutorial);
    EXPECT_FALSE(events.IsAllowed(later));
    allowed->emplace_back(&later);
    EXPECT_TRUE(events.IsAllowed(later));
}

TEST(CKeyInputsTest, OnePressSendsEscapeOrItsBlockedTwin)
{
    Platform::CScene scene{"Keys"};
    OrvaneEngine::CRootEventBus bus;
    auto& events = scene.CreateObject("EventSystem").AddComponent<OrvaneEngine::CEventSystem>();
    auto& keys = scene.CreateObject("Keys").AddComponent<CKeyInputs>();
    keys.Inject(events, bus, nullptr);
    std::vector<std::string> log;
    bus.Subscribe<CEscapePressedSignal>([&log](const CEscapePressedSignal&) { log.emplace_back("escape"); });
    bus.Subscribe<CBlockedEscapePressedSignal>([&log](const CBlockedEscapePressedSignal&) { log.emplace_back("blocked"); });
    CInputLock loader("GameLoader", EInputLockLayer::FullscreenOverlay, true);
    // Pressed before the scene has run its starts, and still not lost. The second update finds no
    // press left, so "escape" is logged once.
    keys.OnBackPressed();
    scene.RunStarts();
    scene.RunUpdates();
    scene.RunUpdates();
    // From here a lock blocks the back button, so the same press must come out as the blocked
    // signal instead of the plain one.
    events.AddInputLocker(loader);
    keys.OnBackPressed();
    scene.RunUpdates();
    EXPECT_EQ(log, (std::vector<std::string>{"escape", "blocked"}));
}

TEST_F(CTouchInputTest, TheArmorysLockGoesWithItAndDoesNotFollowTheGameIntoAMission)
{
    Bus.Send(CArmoryContentVisibleChangedSignal(true));
    EXPECT_TRUE(Events->IsInputLocked());
    Bus.Send(CArmoryContentVisibleChangedSignal(false));
    EXPECT_FALSE(Events->IsInputLocked());
    // Left for a mission straight from the armory, which never got to hide.
    Bus.Send(CArmoryContentVisibleChangedSignal(true));
    // No hide signal comes this time, so the start of the load alone has to release the lock, or
    // it would stay on in the mission.
    Bus.Send(CGameModeLoadStartedSignal());
    EXPECT_FALSE(Events->IsInputLocked());
}

} // namespace
