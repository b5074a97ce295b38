#include "platform/scene/Object.h"
#include "game/messages/gameplay/InputSignals.h"
#include "MainMenuTestSupport.h"

#include <string>
#include <vector>

namespace MainMenuTests
{

namespace
{

/// The Armoury tab over the game's touch surface, which lies under every menu and turns the viewer.
class ArmoryTouches : public CLoadedMainMenuTest
{
protected:
    void SetUp() override
    {
        CLoadedMainMenuTest::SetUp();
        AddTouchSurface();
        Player.Bus.Subscribe<CTouchInputStartSignal>([this](const CTouchInputStartSignal&) { ++ViewerTouches; });
        Tap(WindowCentre(*Hud().Object().FindPath("TabBar/Buttons/Armoury")));
        Seconds(1.0f);
    }

    /// A finger put down at the point, swept 200 pixels to the left and lifted.
    void Swipe(vec2 from)
    {
        Input.Feed({SWindowEvent::EKind::PointerDown, from.x, from.y});
        Frame();
        for (int step = 1; step <= 4; ++step)
        {
            Input.Feed({SWindowEvent::EKind::PointerMove, from.x - 50.0f * static_cast<float>(step), from.y});
            Frame();
        }
        Input.Feed({SWindowEvent::EKind::PointerUp, from.x - 200.0f, from.y});
        Seconds(0.6f);
    }

    int ViewerTouches = 0;
};

TEST_F(ArmoryTouches, ASwipeAnywhereOnTheWeaponPanelStaysWithThePanelAndOneOnThePictureTurnsTheViewer)
{
    // Window pixels of a 540x960 screen: the panel's band runs from its row of dots to the tab bar.
    const std::vector<vec2> onThePanel = {
        {400, 574}, // the row of dots over the cards
        {300, 585}, // between the dots and the cards
        {400, 680}, // a card
        {218, 660}, // between two cards
        {400, 743}, // between the cards and the buttons
        {270, 800}, // between the two buttons
        {400, 852}, // under the buttons, above the tab bar
    };
    for (const vec2 point : onThePanel)
    {
        Swipe(point);
        EXPECT_EQ(ViewerTouches, 0) << point.x << ", " << point.y;
        ViewerTouches = 0;
    }
    Swipe({400, 420});
    EXPECT_EQ(ViewerTouches, 1);
}

} // namespace

} // namespace MainMenuTests
