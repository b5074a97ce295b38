/*
 * Checks the background bundle downloader by finishing fake downloads by hand and stepping a
 * scheduler, which lets its run go on to the next bundle. The fake analytics log shows how each
 * run began and ended.
 */
#include "platform/core/tasks/Scheduler.h"
#include "engine/cancellation/CtsProvider.h"
#include "game/modes/bundles/BundleBackgroundDownloader.h"
#include "game/modes/bundles/BundleDownloadAnalytics.h"
#include "support/FakeBundles.h"
#include "support/FakeCts.h"
#include "support/game/FakeBundleAnalytics.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

using namespace Morvik;

namespace
{

class CBackgroundDownloadTest : public testing::Test
{
protected:
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Scheduler.Step();
        }
    }

    Platform::CScheduler Scheduler;
    TestSupport::CFakeBundles Bundles;
    MorvikTest::CFakeBundleAnalytics Events;
    TestSupport::CFakeCts Game;
    CBundleBackgroundDownloader Downloader{Events, Bundles, Game};
};

TEST_F(CBackgroundDownloadTest, NothingToFetchStartsNoRun)
{
    Bundles.Downloaded = {1, 2};
    Downloader.Setup({1, 2}, true);
    EXPECT_FALSE(Downloader.IsRunning());
    // With nothing to fetch the progress is full, not zero.
    EXPECT_EQ(Downloader.DownloadProgress(), 1.0f);
    EXPECT_TRUE(Events.Log.empty());
}

TEST_F(CBackgroundDownloadTest, BundlesComeOneAtATimeAndTheProgressCountsTheCurrentOne)
{
    Downloader.Setup({10, 11, 12, 13}, true);
    Bundles.FinishDownload(10);
    Steps(2);
    // This entry exists only once the run has reached bundle 11, hence the steps above.
    Bundles.Downloads.at(11).Bundles.front()->SetProgress(0.5f);
    // One of four is done and the second is half way: (1 + 0.5) / 4 = 0.375.
    EXPECT_FLOAT_EQ(Downloader.DownloadProgress(), 0.375f);
    for (int id : {11, 12, 13})
    {
        Bundles.FinishDownload(id);
        Steps(2);
    }
    EXPECT_FALSE(Downloader.IsRunning());
    EXPECT_FALSE(Downloader.IsRunActive());
    EXPECT_EQ(Events.Log, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(CBackgroundDownloadTest, ACancelledRunReportsItAndAResumeGoesOnFromTheSameBundle)
{
    Downloader.Setup({10, 11}, true);
    Bundles.FinishDownload(10);
    Steps(2);
    Downloader.TryCancelCurrentDownload();
    Steps(1);
    EXPECT_FALSE(Downloader.IsRunActive());
    // Cancelling ends the active run, but with bundle 11 still to come the downloader goes on
    // counting as running.
    EXPECT_TRUE(Downloader.IsRunning());
    Downloader.ResumeDownload();
    // Only 11 is finished after the resume, so the last "finish" shows that 10 is not waited for
    // again.
    Bundles.FinishDownload(11);
    Steps(2);
    EXPECT_FALSE(Downloader.IsRunning());
    EXPECT_EQ(Events.Log, (std::vector<std::string>{"start", "fail CanceledError", "start", "finish"}));
}

} // namespace
