#pragma once

// The base scene's HUD layer, menus and main menu in an offscreen window, with a player model, the game's texts and
// sprites, and fakes of the game modes and the sound: the scene that the game's screens are tested in.

#include "platform/animation/AnimationLibrary.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Window.h"
#include "platform/content/Template.h"
#include "platform/input/InputSystem.h"
#include "platform/net/HttpClient.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "engine/audio/IAudioManager.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "data/campaign/gameplay/ScopeZoomConfig.h"
#include "data/missions/MissionVariants.h"
#include "data/net/ClientEndPoints.h"
#include "data/net/TcpEndPoint.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameLoader.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/GameModeManager.h"
#include "game/sync/connection/AssignedServerInstanceProvider.h"
#include "game/sync/hits/HitBuilder.h"
#include "support/ContentFolder.h"
#include "support/FakeAnalytics.h"
#include "support/FakeAudio.h"
#include "support/FakeBundles.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TemplateScenes.h"
#include "support/Touches.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/RecordingHitDispatcher.h"
#include "support/game/RecordingStartupQueue.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Morvik
{
class CTouchInput;
}

namespace Platform
{
class CUiText;
}

namespace GameUiTests
{

using namespace Platform;
using namespace OrvaneEngine;
using namespace Morvik;

using TestSupport::CFakeBundles;

using MorvikTest::CFakeGameModes;
/// Records the game modes it is asked to load.
class CRecordingGameLoader final : public IGameLoader
{
public:
    CTask<> LoadGameModeAsync(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen) override
    {
        Loads.emplace_back(gameModeData ? gameModeData->Id() : EGameMode::None, showLoadingScreen);
        return CompletedTask();
    }

    std::vector<std::pair<EGameMode, bool>> Loads;
};

/// No tutorial runs on these screens unless a test says one does.
class CIdleTutorials final : public ITutorialManager
{
public:
    ITutorialProcess* CurrentProcess() const override { return nullptr; }
    bool IsFollowUpEvaluationPending() const override { return false; }
    bool IsRunning() const override { return Running; }
    void SetFinishedProgress() override {}

    bool Running = false;
};

/// The base scene with its HUD layer, in a window without a display.
class CGameUiTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CGameUiTest();
    ~CGameUiTest() override;
    void TearDown() override { EXPECT_EQ(Errors.Lines(), std::vector<std::string>{}); }

    /// A template served under the path, from YAML or from a layout file under content/layouts.
    CObject& AddTemplate(const std::string& path, const std::string& yaml);
    CObject& AddLayout(const std::string& path);
    /// The mission HUD's layout and the layouts it makes copies of: damage arrows and the actors' markers.
    void AddGameplayHudLayouts();
    /// A menu template, from a layout file, that the scene's menu manager makes under its id.
    void AddMenuLayout(EMenuId id, const std::string& path);
    void AddMenuTemplate(EMenuId id, const std::string& path, const std::string& yaml);
    /// The base scene: event system, menu manager, the HUD layer whose factory knows the configs (a YAML list),
    /// and extra roots.
    CScene& LoadScene(const std::string& hudConfigs, const std::string& extraChildren = "");
    /// The base scene with no HUD that knows these menus, one frame after it loaded.
    CScene& LoadMenuScene(std::initializer_list<std::pair<EMenuId, const char*>> menus);
    /// The main menu's HUD layout with the templates its installer loads.
    void AddMainMenuHudLayout();
    /// The base scene with the main menu's HUD and the badge factory its tabs and cards ask for, and extra roots.
    CScene& LoadMainMenuScene(const std::string& extraChildren = "");
    const CJson& Include(std::string_view name) { return _templates.Include(name); }
    /// A file below the content folder.
    static std::string ContentPath(const std::string& path);
    /// Every rifle's resource config, and the pictures of the rifles that the build rendered, as the game has them.
    void AddRiflePictures();

    template <class T>
    T& Find() const
    {
        return RequireInScene<T>(*Scene);
    }
    template <class T>
    T& Resolve() const
    {
        return TestSupport::ResolveInScene<T>(*Scene);
    }

    /// A gameplay mode of the first campaign mission, or of a duel or a mission of the given type.
    std::shared_ptr<CGamePlayMode> EnterMission(bool duel = false);
    std::shared_ptr<CGamePlayMode> EnterMission(ServerData::EMissionType type);
    void LoadMode(std::shared_ptr<IGameModeData> mode);
    void DeactivateMode();
    /// Marks the first tutorial mission as played.
    void CompleteTutorialMission();

    /// Draws the frame to a PNG under the shots folder and gives its path.
    std::string Shot(const std::string& name);
    static vec2 WindowCentre(CObject& object) { return TestSupport::WindowCentre(object); }
    static SRect WindowRect(CObject& object) { return TestSupport::WindowRect(object); }
    /// The game's floating tooltip on a canvas of its own over the menus, as the base scene holds it: extra roots for
    /// the scene loaders.
    static constexpr const char* TooltipOverlay = R"(
  - name: Overlay
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - {include: topbar/tooltip, name: Tooltip}
)";
    /// The floating tooltip's capsule, the picture its line stands on; the tooltip shows.
    CObject& TooltipCapsule() const;
    /// The capsule lies over none of these parts of a menu (paths below its root), at the moment named.
    void ExpectTooltipClearOf(CObject& menu, std::initializer_list<const char*> parts, const std::string& when);
    void Tap(vec2 at);
    /// The game's full-screen touch surface under every menu, with the real touch input, which from then on answers the
    /// drag block in place of the fixture's stand-in.
    CTouchInput& AddTouchSurface();
    /// Every visible text fits its box and came from the language file.
    void ExpectTextsFit(CObject& root);
    /// The smallest size, in canvas units, that a text may draw at and still read on a phone.
    static constexpr float MinimumTextSize = 30;
    /// The size a text is drawn at on the canvas: its font's size times every scale above it.
    static float DrawnTextSize(CUiText& text);

    /// The preferences the offer analytics keep what they reported in, the test's own.
    TestSupport::CTempFolder Prefs{"game-ui-prefs"};
    MorvikTest::CPlayerWorld Player;
    /// The window's size for the tests to come; a suite that draws at another size sets it in SetUpTestSuite.
    static inline int WindowWidth = 540;
    static inline int WindowHeight = 960;
    CWindow Window{{.Title = "game ui", .Headless = true, .Width = WindowWidth, .Height = WindowHeight, .VSync = false}};
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{Player.Scheduler, Scenes};
    CTweenRunner Tweens{Loop};
    CGraphicsQuality Quality{Platform::EGraphicsQuality::Low};
    CRenderer Renderer{Window, Loop, Quality};
    CInputSystem Input{Loop, &Window};
    CUiSystem Ui{Loop, Input, Window, Renderer};
    CBuiltInResources Resources;
    CEngineHost Host{Loop, Resources};
    CFakeBundles Bundles;
    /// The shipped animator graphs and clips, for the screens that play them.
    Platform::CAnimationLibrary Animations{TestSupport::ContentFolder() + "/animation"};
    TestSupport::CFakeCts Cts;
    /// The connection check asks a port nobody listens on: these screens are offline unless a test says otherwise.
    CHttpClient Http;
    SInternetProbeSettings Probe{"http://127.0.0.1:1/status", "http://127.0.0.1:1/status"};
    CInternetReachabilityChecker Reachability{Http, Probe};
    std::unique_ptr<CConnectionStatus> Connection;
    ServerData::CTcpEndPoint TcpEndPoint;
    ServerData::CClientEndPoints EndPoints;
    CAssignedServerInstanceProvider ServerInstance{nullptr};
    CFakeGameModes Modes;
    /// What the screens send to the server, kept unanswered for a test to answer.
    MorvikTest::CRecordingHitDispatcher HitDispatcher;
    std::unique_ptr<CHitBuilder> HitBuilder;
    TestSupport::CFakeAudio Audio;
    TestSupport::CFakeAnalytics Analytics;
    /// Whether touches on the game view are blocked, as the touch input was last told.
    bool DragBlocked = false;
    int FreezeSignals = 0;
    bool Frozen = false;
    CRecordingGameLoader Loader;
    CIdleTutorials Tutorials;
    /// The main menu's start-up queue, which the project has only for a suite that sets WithStartupQueue in
    /// SetUpTestSuite; its actions run only when the test says.
    MorvikTest::CRecordingStartupQueue StartupQueue;
    static inline bool WithStartupQueue = false;
    ServerData::CMissionVariants MissionVariants;
    ServerData::CScopeZoomConfig ScopeZoom;
    std::unique_ptr<CGameModeFactory> ModeFactory;
    CUser* User = nullptr;
    CScene* Scene = nullptr;
    /// The result screen, which the menus open when a mission ends, and the dialog menu are not part of these scenes.
    TestSupport::CLogCapture Errors{Platform::ELogSeverity::Error,
                                    {"MissionResultMenu: No menu reference", "DialogMenu: No menu reference"}};

private:
    /// The fixture's services, the player's parts and what the screens ask for, in the project.
    void BindProject(CContainer& container);
    /// The scene's basics, then the menus, the HUD layer, the mission's HUD services and the main menu's.
    static void BindScene(CContainer& container, CScene& scene);

    TestSupport::CFixtureBindings _installers;
    std::vector<std::pair<EMenuId, std::string>> _menus;
    TestSupport::CTemplateScenes _templates{Resources, Bundles};
};

/// A screen suite run again in the larger of the two 9:16 windows the game is looked at in, where texts are drawn at
/// other pixel sizes: `class CLargeFooTest : public CLargeWindow<CFooTest> {};`.
template <class TFixture>
class CLargeWindow : public TFixture
{
protected:
    static void SetUpTestSuite()
    {
        TFixture::WindowWidth = 720;
        TFixture::WindowHeight = 1280;
    }
    static void TearDownTestSuite()
    {
        TFixture::WindowWidth = 540;
        TFixture::WindowHeight = 960;
    }
};

} // namespace GameUiTests
