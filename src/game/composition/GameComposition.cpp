#include "game/composition/GameComposition.h"

#include "platform/app/Application.h"
#include "platform/app/FrameLoop.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/audio/AudioManager.h"
#include "engine/bundles/BakedBundleIndex.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/cancellation/GameCtsProvider.h"
#include "engine/infoviews/FpsCounter.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "engine/reset/ExitAppHandler.h"
#include "engine/services/Crashlytics.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "services/platform/InAppUpdate.h"
#include "game/analytics/AchievementsHandler.h"
#include "game/composition/AppTeardown.h"
#include "game/composition/ArmoryInstaller.h"
#include "game/composition/BaseSceneInstaller.h"
#include "game/composition/LocationInstaller.h"
#include "game/composition/MissionInstaller.h"
#include "game/composition/SnipeInstaller.h"
#include "game/config/BuildConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/graphics/GraphicsQuality.h"
#include "game/input/KeyInputs.h"
#include "game/input/TouchInput.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/mission/GameTime.h"
#include "game/modes/BlankCamera.h"
#include "game/modes/bundles/MorvikBundleManager.h"
#include "game/modes/scenes/SceneBuilders.h"
#include "game/modes/scenes/SceneManager.h"
#include "game/privacy/PrivacyPolicyHandler.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/boot/ConnectingScreen.h"
#include "game/shell/boot/FetchSavedDataHandler.h"
#include "game/shell/boot/InternetReachabilityThread.h"
#include "game/shell/boot/ServerConnectionThread.h"
#include "game/shell/boot/ServiceConnectionThread.h"
#include "game/shell/lifecycle/ApplicationLifecycleHandler.h"

namespace Morvik
{

namespace
{

Platform::CObject& SceneContextObject(Platform::CScene& scene, std::vector<std::string> parentScenes)
{
    auto& object = scene.CreateObject("SceneContext");
    object.AddComponent<OrvaneEngine::CSceneContext>().SetParentScenes(std::move(parentScenes));
    return object;
}

/// A full-screen touch surface under every menu: the one place that touches turn into aiming and pinching.
void AddTouchSurface(Platform::CScene& scene)
{
    auto& canvasObject = scene.CreateObject("TouchCanvas");
    // Below the menu canvas, which is made first, so the HUD's buttons and the menus take their touches.
    canvasObject.AddComponent<Platform::CCanvas>().SetSortOrder(-2);
    canvasObject.AddComponent<Platform::CCanvasScaler>();
    auto& surface = canvasObject.CreateChild("TouchSurface");
    auto& rect = Platform::CRectTransform::Of(surface);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = surface.AddComponent<Platform::CUiImage>();
    image.SetColor(Platform::SColor(0, 0, 0, 0));
    surface.AddComponent<CTouchInput>();
}

} // namespace

void AddFrameCounter(Platform::CScene& scene)
{
    // A canvas of its own over every other, menus and overlays included: switched on, the counter reads on the map
    // and over the scope's mask as well as in a mission; the kill camera hides it by the setting's own path.
    auto& canvasObject = scene.CreateObject("FrameCounterCanvas");
    canvasObject.AddComponent<Platform::CCanvas>().SetSortOrder(FrameCounterSortOrder);
    canvasObject.AddComponent<Platform::CCanvasScaler>();
    auto& counter = canvasObject.CreateChild("FpsCounter");
    auto& counterRect = Platform::CRectTransform::Of(counter);
    // In the strip along the top right corner that every screen leaves free: above the top bar, the settings' close
    // button and the mission's hit panel, so that it covers no switch, timer or button, where the middle of the right
    // edge lay over the settings' own switch and the map's rifle offers.
    counterRect.SetAnchorMin({1, 1});
    counterRect.SetAnchorMax({1, 1});
    counterRect.SetPivot({1, 1});
    counterRect.SetAnchoredPosition({-24, 0});
    counterRect.SetSizeDelta({190, 38});
    // A dark plate, so that it reads over a bright sky as well as over the menus.
    auto& plate = counter.AddComponent<Platform::CUiImage>();
    plate.SetColor(Platform::SColor(0.04f, 0.06f, 0.08f, 0.7f));
    // Only read, never touched: a press on it aims like a press anywhere else on the surface.
    plate.SetRaycastTarget(false);
    auto& words = counter.CreateChild("Text");
    auto& wordsRect = Platform::CRectTransform::Of(words);
    wordsRect.SetAnchorMin({0, 0});
    wordsRect.SetAnchorMax({1, 1});
    wordsRect.SetSizeDelta({-24, 0});
    auto& text = words.AddComponent<Platform::CUiText>();
    text.SetFontSize(30);
    text.SetAlignment(Platform::EAlignment::Right);
    text.SetRaycastTarget(false);
    words.AddComponent<OrvaneEngine::CUiComponentText>();
    counter.AddComponent<OrvaneEngine::CFpsCounter>();
}

namespace
{

/// A layout below content/layouts, with its includes, as a root of the scene.
void AddLayout(Platform::CScene& scene, const std::filesystem::path& content, const std::string& layout)
{
    Platform::CIncludedTrees includes(content);
    Platform::CTemplateLoader loader(includes.Source());
    const auto file = (content / "layouts" / (layout + ".yaml")).string();
    loader.Instantiate(Platform::LoadYamlFile(file), scene, nullptr, file);
}

/// The first scene: its screen runs the boot. Its context installs nothing, so the screen takes the root bus, which a
/// restart's clearing of the scenes' buses leaves in place.
void BuildConnectingScene(Platform::CScene& scene)
{
    SceneContextObject(scene, {});
    CConnectingScreen::AddTo(scene.CreateObject("ConnectingScreen"));
}

void BuildBaseScene(Platform::CScene& scene, const std::filesystem::path& content)
{
    // The curtain over mode loads, the processing screen and the waiting screen, drawn over everything else.
    AddLayout(scene, content, "loading/loading_screen");
    AddLayout(scene, content, "loading/processing_screen");
    AddLayout(scene, content, "loading/waiting_screen");
    // The HUD layer and every menu, under the curtain.
    AddLayout(scene, content, "base/menu_canvas");
    auto& context = SceneContextObject(scene, {});
    context.AddComponent<CBaseSceneInstaller>();
    context.AddComponent<CKeyInputs>();
    context.AddComponent<CApplicationLifecycleHandler>();
    auto& blank = scene.CreateObject("BlankCamera");
    auto& camera = blank.AddComponent<Platform::CCamera>();
    camera.SetClear(Platform::ECameraClear::Color);
    camera.SetClearColor({0.08f, 0.10f, 0.13f, 1.0f});
    // Its colour only: seeing every layer, it drew a frozen mission's whole level from the origin under the still frame.
    camera.SetLayerMask(0);
    blank.AddComponent<Platform::CAudioListener>();
    blank.AddComponent<CBlankCamera>().SetTargets(camera, blank.RequireComponent<Platform::CAudioListener>());
    AddTouchSurface(scene);
    AddFrameCounter(scene);
}

void BuildGameModeScene(Platform::CScene& scene, std::vector<std::string> parentScenes)
{
    auto& context = SceneContextObject(scene, std::move(parentScenes));
    context.AddComponent<CMainMenuInstaller>().SetGameModeScene(true);
}

/// The armory viewer's scene: its container is a child of the main menu's, so its loads end with the main menu.
void BuildArmoryScene(Platform::CScene& scene)
{
    SceneContextObject(scene, {"MainMenu", "Base"}).AddComponent<CArmoryInstaller>().SetGameModeScene(true);
}

/// Each location's scene and the scene of its mission.
constexpr std::pair<const char*, const char*> LocationScenes[] = {
    {"AfghanistanBaseScene01", "AfghanistanBase01Mission01"},
    {"IraqEmbassyScene01", "IraqEmbassy01Mission01"},
    {"IraqOilFieldsScene01", "IraqOilFields01Mission01"},
    {"AfghanistanHideout01", "AfghanistanHideout01Mission01"},
    {"IraqStreetsScene01", "IraqStreets01Mission01"},
    {"AfghanistanRiverCrash01", "AfghanistanRiverCrash01Mission01"},
    {"AfghanistanCity01", "AfghanistanCity01Mission01"},
    {"EuropePowerPlant01", "EuropePowerPlant01Mission01"},
    {"SiberiaArcticBase01", "SiberiaArcticBase01Mission01"},
    {"SouthAmericaCartelMansion01", "SouthAmericaCartelMansion01Mission01"},
    {"SouthAmericaFavela01", "SouthAmericaFavela01Mission01"},
    {"SiberiaSubmarineDock01", "SiberiaSubmarineDock01Mission01"},
    {"SouthAmericaRiverPort01", "SouthAmericaRiverPort01Mission01"},
    {"SiberiaAmmoWarehouse01", "SiberiaAmmoWarehouse01Mission01"},
    {"EuropeDam01", "EuropeDam01Mission01"},
    {"EuropeFactory01", "EuropeFactory01Mission01"},
};

template <class TInstaller>
void BuildGameplayScene(Platform::CScene& scene, std::vector<std::string> parentScenes)
{
    auto& context = SceneContextObject(scene, std::move(parentScenes));
    context.AddComponent<TInstaller>().SetGameModeScene(true);
}

} // namespace

CGameComposition::CGameComposition(Platform::CApplication& application, SProjectSettings settings)
    : _application(application), _settings(std::move(settings))
{
}

CGameComposition::~CGameComposition()
{
    // In reverse order of making, and then what the game set in its preferences during the run reaches the file.
    _teardown.reset();
    _host.reset();
    _resources.reset();
    OrvaneEngine::CPlayerPrefs::Close();
}

void CGameComposition::Start()
{
    OrvaneEngine::CPlayerPrefs::Open(_settings.DataFolder);
    // The first frame is drawn long before the save is read: it takes the level the player last had.
    CGraphicsQuality::ApplyStartLevel(_application.Quality());
    // Every sprite atlas the baker packed, for the layouts, in the order of their names as every other reader takes them.
    _application.Ui().Sprites().LoadBakedFolder(_settings.ContentFolder / "atlases");
    _resources = std::make_unique<OrvaneEngine::CBuiltInResources>();
    // The language files, which every text on screen reads, the loading screen's first.
    OrvaneEngine::CLanguageFiles::AddFolder(*_resources, _settings.ContentFolder / "texts");
    AddBuildConfigs(*_resources, _settings.ContentFolder / "settings");
    _host = std::make_unique<OrvaneEngine::CEngineHost>(_application.Loop(), *_resources);

    _teardown = std::make_unique<CAppTeardown>(_application, *_host);
    _settings.Teardown = _teardown.get();

    auto& project = OrvaneEngine::CProjectContext::Ensure(*_host);
    auto& object = project.Object();
    // The exit handler's own object survives the shutdown it runs, so it is not the project context's.
    object.CreateChild("ExitAppHandler").AddComponent<OrvaneEngine::CExitAppHandler>();
    object.AddComponent<OrvaneEngine::CEventSystem>();
    object.AddComponent<OrvaneEngine::CGameCtsProvider>();
    object.AddComponent<OrvaneEngine::CAudioManager>();
    object.AddComponent<CMorvikBundleManager>(OrvaneEngine::CBundleManagerSettings({}, true, true),
                                              OrvaneEngine::CBakedBundleIndex::Load(_settings.ContentFolder));
    object.AddComponent<CProjectInstaller>().Setup(_application, _settings);
    object.AddComponent<CProjectInfrastructureInstaller>();
    auto& framework = OrvaneEngine::OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    // The achievements hear the player announce itself, which it does as it initialises.
    framework.InitializableManager().ScriptExecutionOrder().SetScriptOrder<CAchievementsHandler>(-100);
    // Once the framework has built the project container (its Start, in the first frame), the scenes can be made
    // and the base scene loaded. The boot's connecting scene takes this over once it exists.
    _application.Loop().AddPhaseWork(
        Platform::EFramePhase::EndOfFrame, object,
        [this, &project]
        {
            if (_started || !project.HasContainer())
            {
                return;
            }
            _started = true;
            RegisterScenes(project.Container());
            // The boot runs from the connecting scene and loads the base scene itself.
            project.Container().Resolve<CSceneManager>().LoadSceneAsync(ESceneId::Connecting, ESceneLoadMode::Additive).Forget();
        });
}

void CGameComposition::RegisterScenes(Platform::CContainer& project)
{
    auto& builders = project.Resolve<CSceneBuilders>();
    builders.Register("Connecting", BuildConnectingScene);
    builders.Register("Base", [content = _settings.ContentFolder](Platform::CScene& scene) { BuildBaseScene(scene, content); });
    builders.Register("_Blank", {});
    builders.Register("MainMenu", [](Platform::CScene& scene) { BuildGameModeScene(scene, {"Base"}); });
    builders.Register("Armory", BuildArmoryScene);
    // The play-mode scene is authored (the player's rig, cameras, rifle, pools); its context and mission clock are
    // added here.
    builders.Register("PlayMode",
                      [](Platform::CScene& scene)
                      {
                          BuildGameplayScene<CSnipeInstaller>(scene, {"Base"});
                          scene.CreateObject("GameTime").AddComponent<CGameTime>();
                      });
    // A location and its mission: both containers are children of the play-mode scene's.
    for (const auto& [location, mission] : LocationScenes)
    {
        builders.Register(location, [](Platform::CScene& scene) { BuildGameplayScene<CLocationInstaller>(scene, {"PlayMode", "Base"}); });
        builders.Register(mission, [](Platform::CScene& scene) { BuildGameplayScene<CMissionInstaller>(scene, {"PlayMode", "Base"}); });
    }
}

} // namespace Morvik
