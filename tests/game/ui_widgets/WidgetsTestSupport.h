#pragma once

// The common UI kit on a real player model and event bus: a scene whose objects are made from YAML (or from the
// shipped layouts) and injected from a container that holds the player, the kit's services and fakes of the
// store, the game modes and the sound.

#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/di/Container.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "support/ContentFolder.h"
#include "support/FakeAudio.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CEventSystem;
}

namespace WidgetsTests
{

using namespace Platform;
using namespace OrvaneEngine;
using namespace Morvik;

using TestSupport::ContentFolder;

/// Builds a tree, injects every component from the container, then constructs (wrappers first) and initialises
/// them, as the framework does.
CObject& BuildInjected(const CTemplateLoader& loader, const CJson& authored, CScene& scene, CContainer& container,
                       CObject* parent = nullptr);

/// The kit's panels, buttons, badge mark and icons, drawn from their pictures for a scene without baked atlases.
void AddKitSprites(CSpriteAtlas& atlas);

using MorvikTest::CFakeGameModes;
/// A store that records purchases and delivers nothing by itself: the test sends the outcome.
class CTestStore final : public Tessaro::IPurchasing
{
public:
    void Initialize() override { Initialized = true; }
    bool IsInitialized() const override { return Initialized; }
    bool PurchaseIsRunning() const override { return Running; }
    void PurchaseProduct(const std::string& productId, const Tessaro::IPurchaseMetaData& metaData) override
    {
        const auto& metadata = dynamic_cast<const Tessaro::CPurchaseMetadata&>(metaData);
        Purchases.emplace_back(productId, metadata.OfferId);
        PurchaseIds.push_back(metadata.PurchaseId);
    }
    Tessaro::SProductMetadata GetProductMetadata(const std::string&) const override { return {"4,99 €", "EUR"}; }
    std::string GetIntroductoryPrice(const std::string&) const override { return "{}"; }
    void ConfirmGranted(const std::string&) override {}

    bool Initialized = true;
    bool Running = false;
    std::vector<std::pair<std::string, std::string>> Purchases;
    std::vector<std::string> PurchaseIds;
};

/// The kit's scene and services around a started player.
class CWidgetTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CWidgetTest();
    ~CWidgetTest() override;

    /// Builds a tree from YAML, injects it from the container and runs construction and initialisation.
    CObject& Make(const std::string& yaml);
    /// The same from a shipped layout ("common/buy_button").
    CObject& MakeLayout(const std::string& name);
    /// Sets the player's amount of a consumable.
    void Own(ServerData::EValueEntity id, int count);
    void SetServerConnected();
    template <class T>
    std::shared_ptr<std::vector<T>> Recorder()
    {
        auto list = std::make_shared<std::vector<T>>();
        Player.Bus.Subscribe<T>([list](const T& signal) { list->push_back(signal); });
        return list;
    }

    MorvikTest::CPlayerWorld Player;
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{Player.Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CUiSystem Ui;
    CUser* User = nullptr;
    CScene& Scene = Scenes.Create("Widgets");
    TestSupport::CFakeAudio Audio;
    TestSupport::CFakeCts Cts;
    CFakeGameModes Modes{std::make_shared<CMainMenuGameMode>()};
    CTestStore Store;
    CHttpClient Http;
    CInternetReachabilityChecker Reachability{Http, SInternetProbeSettings{}};
    std::unique_ptr<CConnectionStatus> Connection;
    CEventSystem* Events = nullptr;
    CContainer Container{&Player.Container};
    TestSupport::CLogCapture Errors;
    int ProcessingShown = 0;
    int ProcessingHidden = 0;

private:
    const CJson& Include(std::string_view name);

    std::map<std::string, CJson, std::less<>> _includes;
    CTemplateLoader _loader;
};

} // namespace WidgetsTests
