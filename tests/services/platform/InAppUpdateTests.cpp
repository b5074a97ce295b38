/*
 * Feeds the in-app update flow with scripted store answers and looks at which updates it starts,
 * what it logs and what it returns. The fixture wires the flow to an event bus and the scripted
 * store. Its calls are coroutines, so a test starts one, steps the scheduler once and then reads
 * the outcome.
 */
#include "services/platform/InAppUpdate.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "engine/events/RootEventBus.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Tessaro;

namespace
{

/// A store that answers what the test sets and lists the updates it was asked to start.
class CScriptedUpdateManager final : public IAppUpdateManager
{
public:
    Platform::CTask<std::pair<std::optional<SAppUpdateInfo>, EInstallErrorCode>> GetAppUpdateInfo() override
    {
        // An empty Info plays a store that cannot be reached: the error code then comes with no
        // update information.
        co_return std::make_pair(Info, Info ? EInstallErrorCode::NoError : EInstallErrorCode::ApiNotAvailable);
    }
    Platform::CTask<EInstallErrorCode> StartUpdate(const SAppUpdateInfo&, EAppUpdateType type) override
    {
        Started.push_back(type);
        // Every started update is answered as cancelled by the user, so an immediate attempt
        // returns false even when the store had an update to offer.
        co_return EInstallErrorCode::UserCanceled;
    }
    void CompleteUpdate() override {}

    std::optional<SAppUpdateInfo> Info;
    std::vector<EAppUpdateType> Started;
};

class CInAppUpdateTest : public testing::Test
{
protected:
    CInAppUpdateTest() {}

    bool Immediate()
    {
        // Starts as true, so a false result proves that the coroutine ran to its assignment within
        // the single step.
        bool result = true;
        // The lambda takes references as parameters and captures nothing: captures would live in
        // the temporary lambda, which is gone after this statement, while the coroutine may still
        // be waiting for the step.
        [](CGoogleInAppUpdate& update, bool& result) -> Platform::CTask<>
        { result = co_await update.TryImmediateUpdate(); }(Update, result).Forget();
        Scheduler.Step();
        return result;
    }

    Platform::CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    CScriptedUpdateManager Store;
    // Declared after the bus and the store, which it takes in its constructor.
    CGoogleInAppUpdate Update{Bus, Store};
    TestSupport::CLogCapture Errors;
};

} // namespace

TEST_F(CInAppUpdateTest, AnImmediateUpdateIsOfferedOnlyWhenTheStoreHasOne)
{
    Store.Info = SAppUpdateInfo{EUpdateAvailability::UpdateNotAvailable, true, true};
    EXPECT_FALSE(Immediate());
    EXPECT_TRUE(Store.Started.empty());
    EXPECT_TRUE(Errors.Lines().empty());

    Store.Info->Availability = EUpdateAvailability::UpdateAvailable;
    // This time the update was started and then cancelled, so the result is false as before, but
    // one start and one error are left behind.
    EXPECT_FALSE(Immediate());
    EXPECT_EQ(Store.Started, std::vector<EAppUpdateType>{EAppUpdateType::Immediate});
    EXPECT_EQ(Errors.Lines().size(), 1u);

    Store.Info.reset();
    Errors.Clear();
    // With no information at all, the ApiNotAvailable answer ends the attempt with one error of
    // its own, counted afresh after the Clear.
    EXPECT_FALSE(Immediate());
    EXPECT_EQ(Errors.Lines().size(), 1u);
}

TEST_F(CInAppUpdateTest, AFlexibleUpdateHandsOverToTheImmediateOneOrIsRefusedWhenNotAllowed)
{
    int ready = 0;
    Update.OnFlexibleUpdateReadyToInstall.Subscribe([&ready] { ++ready; });
    // An update already in progress is taken up again as an immediate one, even though the
    // flexible call was made.
    Store.Info = SAppUpdateInfo{EUpdateAvailability::DeveloperTriggeredUpdateInProgress, true, true};
    Update.TryFlexibleUpdateAsync().Forget();
    Scheduler.Step();
    EXPECT_EQ(Store.Started, std::vector<EAppUpdateType>{EAppUpdateType::Immediate});

    Store.Started.clear();
    Errors.Clear();
    // Only the last flag is false here: an update exists, but the flexible kind is refused before
    // anything is started.
    Store.Info = SAppUpdateInfo{EUpdateAvailability::UpdateAvailable, true, false};
    Update.TryFlexibleUpdateAsync().Forget();
    Scheduler.Step();
    EXPECT_TRUE(Store.Started.empty());
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{"App update failed - not allowed"});
    EXPECT_EQ(ready, 0);

    Store.Info->FlexibleAllowed = true;
    Update.TryFlexibleUpdateAsync().Forget();
    Scheduler.Step();
    EXPECT_EQ(Store.Started, std::vector<EAppUpdateType>{EAppUpdateType::Flexible});
    EXPECT_TRUE(Update.FlexibleUpdateIsReadyToInstall());
    EXPECT_EQ(ready, 1);
}
