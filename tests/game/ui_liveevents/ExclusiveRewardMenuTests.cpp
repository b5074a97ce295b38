/*
 * Opens and closes the exclusive-reward pop-up through the message bus and checks what it presents
 * for the live event running at that moment. The fixture registers sprites and layouts, loads an
 * empty scene, switches live events on and connects the player. StartEvent then syncs a schedule
 * into the player's live events, and it has to run before Open wherever content is expected,
 * because the menu looks for the active event as it opens. Open and Close both run a second of
 * frames, so a state read after them is the settled one.
 */
#include "platform/scene/Object.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/ui/liveevents/LiveEventChristmasExclusiveContext.h"
#include "game/ui/liveevents/LiveEventExclusiveRewardMenu.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <memory>
#include <string>
#include <vector>

namespace ExclusiveRewardMenuTests
{
namespace
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;
using ServerData::ELiveEvent;
using ServerData::EValueEntity;

/// The exclusive-reward pop-up over the base scene, with the holiday event's content served from its template.
class CExclusiveRewardMenuTest : public CGameUiTest
{
protected:
    CExclusiveRewardMenuTest()
    {
        FillWeaponResourceConfigs(Player.Resources);
        // The armory tab's icon serves as the picture: the tests compare the rifle's sprite by
        // name.
        TestSupport::AddSpriteFile(Ui.Sprites(), "weapons/Reindeer_Reaper", ContentPath("icons/tab_armory.svg"));
        for (const char* name : {"backdrop", "table", "table_snow", "gifts"})
        {
            // The table alone gets 32 in its vec4. The name is wrapped in a std::string because ==
            // on two char pointers would compare addresses, not text.
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("liveevents/") + name,
                                       ContentPath(std::string("layouts/liveevents/sprites/") + name + ".svg"),
                                       std::string(name) == "table" ? Platform::vec4(32) : Platform::vec4(0));
        }
        for (const char* name : {"icon_christmas", "pinned_frame", "rifle_glow", "claim_ribbon"})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("contracts/liveevent/") + name,
                                       ContentPath(std::string("layouts/contracts/liveevent/sprites/") + name + ".svg"), Platform::vec4(0));
        }
        AddMenuLayout(EMenuId::LiveEventExclusiveRewardMenu, "liveevents/exclusive_reward_menu");
        AddLayout("liveevents/christmas_exclusive_context");
        LoadScene("[]");
        // The override has to be in place before the fetched signal goes out, so that whatever
        // reacts to the signal already reads live events as enabled.
        Player.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
        Player.Bus.Send(CRemoteConfigFetchedSignal());
        Player.Connect(MorvikTest::CPlayerWorld::StartUnixMs);
        Frames(1);
    }

    /// Makes an event of that kind active; its last milestone gives the rifle unless told otherwise.
    void StartEvent(ELiveEvent kind, std::int64_t startOffset = 0, bool withRifle = true)
    {
        using namespace ServerData;
        // The window hangs on the time the player connected at, moved by startOffset.
        const std::int64_t now = MorvikTest::CPlayerWorld::StartUnixMs + startOffset;
        std::vector<CLiveEventProgressRewardDto> rewards;
        rewards.emplace_back(10, std::make_shared<CConstantRewardGeneratorDto>(
                                     std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 100)));
        // The first branch is converted to the base pointer by hand, as the two make_shared
        // results have unrelated pointer types and the conditional needs a common one.
        std::shared_ptr<IValueEntityDto> last =
            withRifle ? std::shared_ptr<IValueEntityDto>(std::make_shared<CTagValueEntityDto>(EValueEntity::Reindeer_Reaper))
                      : std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 50);
        rewards.emplace_back(40, std::make_shared<CConstantRewardGeneratorDto>(last));
        // With offset 0 the four times lie 2 days and 1 day before the connection and 5 and 8 days
        // after it. With an offset of one day they become 1 day before, the very moment, and 6 and
        // 9 days after.
        const CLiveEventDto event(kind, 0, 0, now - 2 * MorvikTest::Day, now - MorvikTest::Day, now + 5 * MorvikTest::Day,
                                  now + 8 * MorvikTest::Day, std::move(rewards));
        // Taken from the event itself, so the progress entry and the schedule's last argument name
        // the same instance.
        const std::string id = CLiveEventExtensions::GetInstanceId(event);
        const CLiveEventsDto schedule(std::vector<CLiveEventDto>{event},
                                      std::vector<CLiveEventDataDto>{CLiveEventDataDto(id, std::vector<bool>{})},
                                      std::vector<CLiveEventDataDto>{}, id);
        Player.Get<CUserLiveEvents>().Sync(&schedule);
        // A failed ASSERT leaves this helper alone; the calling test still runs on, with the
        // failure recorded.
        ASSERT_TRUE(Player.Get<CUserLiveEvents>().ActiveEvent());
    }
    CLiveEventExclusiveRewardMenu& Menu() { return Find<CLiveEventExclusiveRewardMenu>(); }
    void Open()
    {
        Player.Bus.Send(COpenMenuSignal(EMenuId::LiveEventExclusiveRewardMenu));
        Seconds(1.0f);
    }
    void Close()
    {
        Player.Bus.Send(CCloseMenuSignal(EMenuId::LiveEventExclusiveRewardMenu));
        Seconds(1.0f);
    }
};

TEST_F(CExclusiveRewardMenuTest, TheHolidayEventsContentShowsItsRifleInTheEventsColourAndIsKeptAcrossOpenings)
{
    StartEvent(ELiveEvent::ChristmasEvent);
    Open();
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    // Gives null for no content or for another event's type, which the next line turns into a stop
    // before the pointer is used.
    auto* context = dynamic_cast<CLiveEventChristmasExclusiveContext*>(Menu().Context());
    ASSERT_TRUE(context);
    EXPECT_EQ(context->Id(), ELiveEvent::ChristmasEvent);
    EXPECT_EQ(context->WeaponSprite(), "weapons/Reindeer_Reaper");
    EXPECT_EQ(context->Object().Parent()->Name(), "Content");
    // The table belongs to the menu, its colour to the content, so this checks that the menu took
    // the colour over.
    EXPECT_EQ(Menu().Object().FindPath("Table")->RequireComponent<OrvaneEngine::CUiComponentImage>().Color(), context->TableColor());
    Shot("exclusive_reward.png");
    ExpectTextsFit(Menu().Object());

    Close();
    Open();
    // Addresses are compared, so it is the same object that has to survive the closing.
    EXPECT_EQ(Menu().Context(), context) << "the same event keeps its content";
}

TEST_F(CExclusiveRewardMenuTest, TheEventEndingClosesTheOpenMenuAndAClosedOneCatchesUpAtItsNextOpening)
{
    StartEvent(ELiveEvent::ChristmasEvent);
    Open();
    const auto event = Player.Get<CUserLiveEvents>().ActiveEvent();
    // Only the signal says that the event ended; the user's active event is left as it is. The
    // closing checked below therefore comes from the signal.
    Player.Bus.Send(CLiveEventsStateChangedSignal(event, static_cast<int>(ELiveEvent::ChristmasEvent), false));
    Seconds(1.0f);
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
    auto* before = Menu().Context();
    // Content outlives the closing, and a null here would make the comparison after the next
    // signal meaningless.
    ASSERT_TRUE(before);

    // Closed, the menu ignores the change; the next opening finds another kind of event and drops the old content.
    Player.Bus.Send(CLiveEventsStateChangedSignal(event, static_cast<int>(ELiveEvent::ChristmasEvent), true));
    Frames(1);
    EXPECT_EQ(Menu().Context(), before);
    // A later window and another kind replace the synced event without a state signal from the
    // test, so the menu has to notice the difference while opening.
    StartEvent(ELiveEvent::BlacklistEvent, MorvikTest::Day);
    Open();
    EXPECT_EQ(Menu().Context(), nullptr) << "the blacklist event names no content of its own";
    EXPECT_EQ(Menu().State(), EMenuState::Closed) << "with nothing to present the pop-up does not stand empty";
}

TEST_F(CExclusiveRewardMenuTest, OpenedWithNoEventRunningThePopUpClosesAtOnceAndOpensAgainOnceOneRuns)
{
    ASSERT_FALSE(Player.Get<CUserLiveEvents>().ActiveEvent());
    // The open message is still sent and a second passes, so Closed below means that the menu shut
    // itself.
    Open();
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
    EXPECT_EQ(Menu().Context(), nullptr);

    StartEvent(ELiveEvent::ChristmasEvent);
    Open();
    EXPECT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_TRUE(Menu().Context());
}

TEST_F(CExclusiveRewardMenuTest, AnEventWithoutARifleSaysSoAndShowsNoPicture)
{
    // The last milestone gives 50 hard currency here, so there is no weapon whose picture could be
    // looked up.
    StartEvent(ELiveEvent::ChristmasEvent, 0, false);
    Open();
    auto* context = dynamic_cast<CLiveEventChristmasExclusiveContext*>(Menu().Context());
    ASSERT_TRUE(context);
    EXPECT_TRUE(context->WeaponSprite().empty());
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{"Cannot find weapon config for live event ChristmasEvent exclusive reward"});
    // The error was expected; it is taken out of the capture once its text has been checked.
    Errors.Clear();
}

} // namespace
} // namespace ExclusiveRewardMenuTests
