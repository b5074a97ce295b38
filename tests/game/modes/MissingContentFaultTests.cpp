#include "game/modes/bundles/MissingContentFault.h"

#include "game/shell/startup/ILoadingScreen.h"
#include "support/FakeBundles.h"
#include "support/LogCapture.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using OrvaneEngine::EBundleType;

namespace
{

class CFaultScreen final : public ILoadingScreen
{
public:
    bool IsActive() const override { return !Message.empty(); }
    void ShowInstant(ELoadingScreenMode) override {}
    Platform::CTask<> ShowAsync(ELoadingScreenMode, Platform::CCancellationToken) override { return Platform::CompletedTask(); }
    Platform::CTask<> HideAsync(Platform::CCancellationToken) override { return Platform::CompletedTask(); }
    void ShowFault(std::string message, std::function<void()> quit) override
    {
        Message = std::move(message);
        Quit = std::move(quit);
    }

    std::string Message;
    std::function<void()> Quit;
};

} // namespace

TEST(MissingContentFaultTest, NamesOnlyTheShippedBundlesOfARequestThatFailedToOpen)
{
    TestSupport::CFakeBundles bundles;
    bundles.AddBundle(1, "SharedShipped", EBundleType::Local, TestSupport::EFakeBundleState::Open);
    bundles.AddBundle(2, "DamagedShipped", EBundleType::Local, TestSupport::EFakeBundleState::FailedToOpen);
    bundles.AddBundle(3, "NotYetDownloaded", EBundleType::Remote, TestSupport::EFakeBundleState::Untried);
    bundles.AddBundle(4, "UntriedShipped", EBundleType::Local, TestSupport::EFakeBundleState::Untried);
    bundles.AddBundle(10, "LevelUntried", EBundleType::Local, TestSupport::EFakeBundleState::Untried, {2, 4});
    bundles.AddBundle(11, "LevelDownloaded", EBundleType::Remote, TestSupport::EFakeBundleState::Untried, {1, 3});
    bundles.AddBundle(12, "LevelOpen", EBundleType::Local, TestSupport::EFakeBundleState::Open, {1});
    bundles.AddBundle(13, "LevelDamaged", EBundleType::Local, TestSupport::EFakeBundleState::FailedToOpen, {1, 4});

    const struct
    {
        std::vector<std::int32_t> Request;
        std::vector<std::string> Missing;
    } cases[] = {
        // The load stopped at the damaged dependency: the bundles it never came to are not at fault.
        {{10}, {"DamagedShipped"}},
        {{13}, {"LevelDamaged"}},
        // A download that failed keeps its retry: neither it nor its open dependency is the install's fault.
        {{11}, {}},
        {{12}, {}},
        {{12, 2}, {"DamagedShipped"}},
        // A request that stopped before it opened anything names all it lacks.
        {{4}, {"UntriedShipped"}},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(CMissingContentFault::MissingShippedBundles(bundles, test.Request), test.Missing) << test.Request.front();
    }
}

TEST(MissingContentFaultTest, ShowsTheMessageWithAQuitButtonAndLogsNoError)
{
    CFaultScreen screen;
    MorvikTest::CCountedExit exit;
    MorvikTest::CFakeTranslation translation;
    CMissingContentFault fault;
    fault.Inject(screen, exit, translation);
    TestSupport::CLogCapture errors;

    fault.Show({"LevelShipped"});

    EXPECT_EQ(screen.Message, "LoadingScreen.Fault.Content");
    ASSERT_TRUE(screen.Quit);
    screen.Quit();
    EXPECT_EQ(exit.Exits, 1);
    // The bundle loader logged the one error, naming the file; the screen adds none.
    EXPECT_TRUE(errors.Lines().empty());
}
