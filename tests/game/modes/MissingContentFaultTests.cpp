#include "game/modes/bundles/MissingContentFault.h"

#include "engine/bundles/AssetBundleConfig.h"
#include "engine/bundles/BundleInfo.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/reset/ExitAppHandler.h"
#include "game/shell/startup/ILoadingScreen.h"
#include "support/LogCapture.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Morvik;
using OrvaneEngine::EBundleType;

namespace
{

/// How far a listed bundle got.
enum class EListed
{
    Open,
    FailedToOpen,
    /// A request that stopped at an earlier bundle never came to it.
    Untried,
};

/// Bundles that are open or not as the test says; nothing is read.
class CListedBundles final : public OrvaneEngine::IBundleManager
{
public:
    void Add(std::int32_t id, std::string name, EBundleType delivery, EListed state, std::vector<std::int32_t> dependencies = {})
    {
        OrvaneEngine::CAssetBundleConfig config(id, std::move(name), delivery, std::string(64, '0'), std::string(32, '0'), 1,
                                                std::move(dependencies), {});
        auto& info = Infos.emplace(id, OrvaneEngine::CBundleInfo(std::move(config))).first->second;
        info.SetFailedToOpen(state == EListed::FailedToOpen);
        if (state == EListed::Open)
        {
            Loaded.insert(id);
        }
    }

    std::shared_ptr<OrvaneEngine::CBundleLoadResult> LoadBundles(std::vector<std::int32_t>, Platform::CCancellationToken) override
    {
        throw std::logic_error("not here");
    }
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> DownloadBundles(std::vector<std::int32_t>, Platform::CCancellationToken) override
    {
        throw std::logic_error("not here");
    }
    void UnloadBundle(std::int32_t, bool) override {}
    bool IsBundleDownloaded(std::int32_t) const override { return true; }
    bool AreBundlesDownloaded(const std::vector<std::int32_t>&) const override { return true; }
    bool IsBundleLoaded(std::int32_t id) const override { return Loaded.contains(id); }
    bool AreBundlesLoaded(const std::vector<std::int32_t>&) const override { throw std::logic_error("not here"); }
    void ClearCache(OrvaneEngine::EBundleCacheType) override {}
    OrvaneEngine::CBundleInfo& GetBundleInfo(std::int32_t id) override { return Infos.at(id); }
    std::vector<std::int32_t> GetBundlesWithDependencies(const std::vector<std::int32_t>& ids) const override
    {
        std::vector<std::int32_t> all;
        for (std::int32_t id : ids)
        {
            all.push_back(id);
            for (std::int32_t dependency : Infos.at(id).BundleConfig().Dependencies())
            {
                all.push_back(dependency);
            }
        }
        return all;
    }
    OrvaneEngine::CBundleObject LoadObject(const OrvaneEngine::IBundleLink&, OrvaneEngine::EBundleCacheType,
                                           const OrvaneEngine::SBundleItemType&) override
    {
        throw std::logic_error("not here");
    }
    Platform::CTask<OrvaneEngine::CBundleObject> LoadObjectAsync(OrvaneEngine::CBundleLink, OrvaneEngine::EBundleCacheType,
                                                                 Platform::CCancellationToken, OrvaneEngine::SBundleItemType) override
    {
        throw std::logic_error("not here");
    }
    void LoadObjectAsync(OrvaneEngine::CBundleLink, OrvaneEngine::EBundleCacheType, Platform::CCancellationToken,
                         OrvaneEngine::SBundleItemType, std::function<void(const OrvaneEngine::CBundleObject&)>) override
    {
    }

    std::map<std::int32_t, OrvaneEngine::CBundleInfo> Infos;
    std::set<std::int32_t> Loaded;
};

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

class CCountedExit final : public OrvaneEngine::IExitAppHandler
{
public:
    bool IsExiting() const override { return Exits > 0; }
    void ExitApp() override { ++Exits; }
    int Exits = 0;
};

} // namespace

TEST(MissingContentFaultTest, NamesOnlyTheShippedBundlesOfARequestThatFailedToOpen)
{
    CListedBundles bundles;
    bundles.Add(1, "SharedShipped", EBundleType::Local, EListed::Open);
    bundles.Add(2, "DamagedShipped", EBundleType::Local, EListed::FailedToOpen);
    bundles.Add(3, "NotYetDownloaded", EBundleType::Remote, EListed::Untried);
    bundles.Add(4, "UntriedShipped", EBundleType::Local, EListed::Untried);
    bundles.Add(10, "LevelUntried", EBundleType::Local, EListed::Untried, {2, 4});
    bundles.Add(11, "LevelDownloaded", EBundleType::Remote, EListed::Untried, {1, 3});
    bundles.Add(12, "LevelOpen", EBundleType::Local, EListed::Open, {1});
    bundles.Add(13, "LevelDamaged", EBundleType::Local, EListed::FailedToOpen, {1, 4});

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
    CCountedExit exit;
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
