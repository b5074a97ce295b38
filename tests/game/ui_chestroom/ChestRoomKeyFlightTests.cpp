#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/ui/chestroom/ChestRoomKeyFlightPresenter.h"
#include "game/ui/chestroom/ChestRoomKeyFlightRays.h"
#include "game/ui/chestroom/ChestRoomKeyFlightTrayIcon.h"
#include "support/game/GameUiTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace ChestRoomTests
{
namespace
{

using namespace GameUiTests;

/// The shipped mission HUD over a mission, watched frame by frame: how often the key tray left its waiting place
/// above the view and came back to it, and what its slots showed each time a key landed.
class CKeyFlightTest : public CGameUiTest
{
protected:
    CKeyFlightTest() { AddGameplayHudLayouts(); }

    void StartMission(int collectedKeys = 0)
    {
        for (int i = 0; i < collectedKeys; ++i)
        {
            Room().AddKey();
        }
        if (!Scene)
        {
            LoadScene("[{id: GamePlay, template: {assetPath: gameplay/gameplay_hud}}]");
        }
        LoadMode(EnterMission());
    }
    CUserChestRoom& Room() { return User->ChestRoom(); }
    CChestRoomKeyFlightPresenter& Presenter() { return Find<CChestRoomKeyFlightPresenter>(); }
    CChestRoomKeyFlightTrayIcon& Tray() { return Find<CChestRoomKeyFlightTrayIcon>(); }
    CRectTransform& Slide() { return Tray().Object().FindPath("Slide")->RequireComponent<CRectTransform>(); }
    float KeyAlpha() { return Presenter().Object().FindPath("Content/Key")->RequireComponent<CCanvasGroup>().Alpha(); }
    bool TrayHidden() { return std::abs(Slide().AnchoredPosition().y - Tray().HiddenPosition().y) < 0.01f; }
    void DownDrone() { Player.Bus.Send(CChestRoomKeyDroneDownedSignal{}); }

    /// The slots shown, "o" for owned and "-" for empty, left to right.
    std::string Slots()
    {
        std::string shown;
        for (const auto& entry : Tray().KeyEntries())
        {
            if (entry->Object().ActiveSelf())
            {
                shown += entry->KeyEntry().IsOwned().value_or(false) ? "o" : "-";
            }
        }
        return shown;
    }
    /// Runs for that long, counting the tray's trips and noting the slots after each landing.
    void Watch(float seconds)
    {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i)
        {
            const bool wasHidden = TrayHidden();
            const int displayed = Presenter().DisplayedKeysCount();
            const bool keyWasOut = KeyAlpha() == 0.0f;
            Frame();
            KeyReveals += keyWasOut && KeyAlpha() > 0.0f ? 1 : 0;
            SlideIns += wasHidden && !TrayHidden() ? 1 : 0;
            SlideOuts += !wasHidden && TrayHidden() ? 1 : 0;
            if (Presenter().DisplayedKeysCount() != displayed)
            {
                Landings.push_back(Slots());
            }
        }
    }

    int SlideIns = 0;
    int SlideOuts = 0;
    int KeyReveals = 0;
    std::vector<std::string> Landings;
};

TEST_F(CKeyFlightTest, ThreeDronesInASecondFlyThreeKeysIntoConsecutiveSlotsUnderOneTrip)
{
    StartMission();
    EXPECT_TRUE(TrayHidden());
    EXPECT_EQ(Slots(), "---");
    EXPECT_EQ(KeyAlpha(), 0.0f);

    DownDrone();
    Watch(0.4f);
    DownDrone();
    Watch(0.4f);
    // The key is on show over its rays while the tray has come down.
    EXPECT_GT(KeyAlpha(), 0.9f);
    EXPECT_GT(Find<CChestRoomKeyFlightRays>().Transform().LocalScale().x, 0.5f);
    EXPECT_FALSE(TrayHidden());
    DownDrone();
    EXPECT_EQ(Presenter().QueuedFlightsCount(), 3);
    Watch(8);

    EXPECT_FALSE(Presenter().IsPresentationRunning());
    EXPECT_EQ(SlideIns, 1);
    EXPECT_EQ(SlideOuts, 1);
    EXPECT_EQ(Landings, (std::vector<std::string>{"o--", "oo-", "ooo"}));
    EXPECT_EQ(KeyReveals, 3);
    EXPECT_EQ(Room().CollectedKeysCount(), 3);
    EXPECT_EQ(KeyAlpha(), 0.0f);
}

TEST_F(CKeyFlightTest, ADroneFindingEverySlotOwnedOrQueuedShowsNothing)
{
    StartMission(2);
    EXPECT_EQ(Slots(), "oo-");
    // The first fills the last slot; the second, in the same moment, finds it already queued.
    DownDrone();
    DownDrone();
    EXPECT_EQ(Presenter().QueuedFlightsCount(), 1);
    Watch(5);
    EXPECT_EQ(SlideIns, 1);
    EXPECT_EQ(SlideOuts, 1);
    EXPECT_EQ(Landings, (std::vector<std::string>{"ooo"}));

    DownDrone();
    EXPECT_FALSE(Presenter().IsPresentationRunning());
    Watch(3);
    EXPECT_EQ(SlideIns, 1);
    EXPECT_EQ(KeyAlpha(), 0.0f);
    EXPECT_EQ(Room().CollectedKeysCount(), 3);
}

TEST_F(CKeyFlightTest, AKeyInFlightStillHoldsItsSlotAgainstLaterDrones)
{
    StartMission(1);
    DownDrone();
    // Into the first key's flight: it has left the queue's place but not yet landed.
    Watch(1.6f);
    ASSERT_TRUE(Landings.empty());
    DownDrone();
    DownDrone();
    EXPECT_EQ(Room().CollectedKeysCount(), 3);
    Watch(6);
    // Two keys shown and flown: the third drone found no slot left.
    EXPECT_EQ(KeyReveals, 2);
    EXPECT_EQ(Landings, (std::vector<std::string>{"oo-", "ooo"}));
    EXPECT_EQ(Presenter().DisplayedKeysCount(), 3);
    EXPECT_EQ(SlideIns, 1);
}

TEST_F(CKeyFlightTest, ADroneDuringTheLastWaitIsFlownBeforeTheTrayLeaves)
{
    StartMission();
    DownDrone();
    // Until the key has landed, then into the wait before the tray goes.
    for (int i = 0; i < 300 && Landings.empty(); ++i)
    {
        Watch(1.0f / 60);
    }
    ASSERT_EQ(Landings, (std::vector<std::string>{"o--"}));
    Watch(0.3f);
    ASSERT_FALSE(TrayHidden());
    DownDrone();
    Watch(6);
    EXPECT_EQ(SlideIns, 1);
    EXPECT_EQ(SlideOuts, 1);
    EXPECT_EQ(Landings, (std::vector<std::string>{"o--", "oo-"}));
}

TEST_F(CKeyFlightTest, ANewMissionPutsTheTrayAwayWithTheKeysCollectedSoFar)
{
    StartMission();
    DownDrone();
    DownDrone();
    // The first key is flying when the next mission starts.
    Watch(1.6f);
    ASSERT_TRUE(Presenter().IsPresentationRunning());
    ASSERT_GT(KeyAlpha(), 0.0f);

    StartMission();
    EXPECT_FALSE(Presenter().IsPresentationRunning());
    EXPECT_EQ(Presenter().QueuedFlightsCount(), 0);
    EXPECT_TRUE(TrayHidden());
    EXPECT_EQ(KeyAlpha(), 0.0f);
    EXPECT_EQ(Find<CChestRoomKeyFlightRays>().Transform().LocalScale().x, 0.0f);
    // Both keys were booked by the model when their drones went down.
    EXPECT_EQ(Slots(), "oo-");
    SlideIns = 0;
    Watch(3);
    EXPECT_TRUE(TrayHidden());
    EXPECT_EQ(SlideIns, 0);
}

} // namespace
} // namespace ChestRoomTests
