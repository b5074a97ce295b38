#include "game/player/contracts/Contract.h"

#include "platform/core/tasks/Cancellation.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "services/ads/AdSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/contracts/ContractsNotifier.h"
#include "support/FakeCts.h"
#include "support/game/FakeMenus.h"
#include "support/game/ScreenTestParts.h"
#include "PopUpHandlerFixture.h"

namespace PopUpHandlersTests
{

using ServerData::EContractId;
using ServerData::EContractType;

class CContractsNotifierTest : public CPopUpHandlerTest
{
protected:
    CContractsNotifierTest() : Notifier(AddHandler<CContractsNotifier>())
    {
        Notifier.Inject(Queue, Modes, Menus, Cts, World.Bus);
        Notifier.Initialize();
        Modes.Current = std::make_shared<CMainMenuGameMode>();
    }
    std::shared_ptr<CContract> Contract(EContractType type, EContractId id, bool isMain = false)
    {
        return std::make_shared<CContract>(id, type, isMain, 0, 10, nullptr);
    }
    /// Moves the contract to that progress and tells the notifier; answers the toasts queued so far.
    int Progress(const std::shared_ptr<CContract>& contract, int progress)
    {
        const int previous = contract->Progress();
        contract->SetProgress(progress);
        World.Bus.Send(CContractProgressChangedSignal(contract, previous));
        return Queue.ActionsToExecute();
    }

    CFakeGameModes Modes{nullptr};
    MorvikTest::CFakeMenus Menus;
    TestSupport::CFakeCts Cts;
    CContractsNotifier& Notifier;
};

TEST_F(CContractsNotifierTest, EachMarkIsToastedOnceTheFirstTimeProgressPassesItAndAFinishedContractAlways)
{
    const auto daily = Contract(EContractType::Daily, EContractId::CompleteAnyMission);
    EXPECT_EQ(Progress(daily, 2), 0);
    EXPECT_TRUE(Notifier.IsInQueue(daily->GetGuid()));
    EXPECT_EQ(Progress(daily, 4), 1);
    EXPECT_FALSE(Notifier.IsInQueue(daily->GetGuid()));
    EXPECT_EQ(Progress(daily, 5), 1);
    EXPECT_EQ(Progress(daily, 6), 2);
    // A jump past two marks shows one toast; the marks it passed are spent.
    const auto weekly = Contract(EContractType::Weekly, EContractId::GetXHeadshots);
    EXPECT_EQ(Progress(weekly, 9), 3);
    EXPECT_EQ(Progress(weekly, 9), 3);
    EXPECT_EQ(Progress(weekly, 10), 4);
    // Regenerated under the same key, a contract keeps what was shown: only finishing it toasts again.
    const auto again = Contract(EContractType::Weekly, EContractId::GetXHeadshots);
    EXPECT_EQ(Progress(again, 9), 4);
    EXPECT_EQ(Progress(again, 10), 5);
}

TEST_F(CContractsNotifierTest, SideContractsOfAnEventAreNotToastedAndProgressInAMissionWaitsForTheMainMenu)
{
    EXPECT_EQ(Progress(Contract(EContractType::LiveEvent, EContractId::GetXHeadshots), 10), 0);
    EXPECT_EQ(Notifier.QueuedCount(), 0);
    Modes.Current = std::make_shared<CGamePlayMode>(CGamePlayMode::SData{});
    const auto main = Contract(EContractType::LiveEvent, EContractId::CompleteAllEventContracts, true);
    EXPECT_EQ(Progress(main, 5), 0);
    EXPECT_EQ(Notifier.QueuedCount(), 1);
    Modes.Current = std::make_shared<CMainMenuGameMode>();
    LoadMainMenu();
    EXPECT_EQ(Queue.ActionsToExecute(), 0);
    // A moment after the main menu has loaded.
    for (int frame = 0; frame < 10; ++frame)
    {
        World.Advance(16);
        World.Scheduler.Step();
    }
    EXPECT_EQ(Queue.ActionsToExecute(), 1);
    // The blacklist's own toasts go first.
    World.Bus.Send(CBlacklistContractNotificationStartedSignal());
    EXPECT_EQ(Progress(main, 10), 1);
    World.Bus.Send(CBlacklistContractNotificationFinishedSignal());
    EXPECT_EQ(Queue.ActionsToExecute(), 2);
}

TEST_F(CContractsNotifierTest, NoToastStartsDuringAnAdvertOrOverTheContractsMenuWhoseClosingDropsWhatWaited)
{
    const auto daily = Contract(EContractType::Daily, EContractId::CompleteAnyMission);
    World.Bus.Send(Tessaro::CAdStartedSignal(nullptr, Tessaro::EAdUnit::Rewarded));
    EXPECT_EQ(Progress(daily, 4), 0);
    World.Bus.Send(Tessaro::CAdSucceededSignal(nullptr, nullptr, Tessaro::EAdSuccessType::Standard, Tessaro::EAdUnit::Rewarded));
    EXPECT_EQ(Queue.ActionsToExecute(), 1);
    // Over the contracts menu the player sees the contracts themselves: what moved on meanwhile is not toasted later.
    const auto weekly = Contract(EContractType::Weekly, EContractId::GetXHeadshots);
    World.Bus.Send(OrvaneEngine::CMenuOpenStartSignal(static_cast<std::int32_t>(EMenuId::ContractsMenu)));
    EXPECT_EQ(Progress(weekly, 10), 1);
    EXPECT_TRUE(Notifier.IsInQueue(weekly->GetGuid()));
    World.Bus.Send(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::ContractsMenu)));
    EXPECT_EQ(Notifier.QueuedCount(), 0);
    World.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::ContractsMenu)));
    EXPECT_EQ(Queue.ActionsToExecute(), 1);
    // Another menu's closing leaves the queue as it was, and the next change is toasted.
    World.Bus.Send(OrvaneEngine::CMenuOpenStartSignal(static_cast<std::int32_t>(EMenuId::SettingsMenu)));
    World.Bus.Send(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::SettingsMenu)));
    EXPECT_EQ(Progress(daily, 6), 2);
}

} // namespace PopUpHandlersTests
