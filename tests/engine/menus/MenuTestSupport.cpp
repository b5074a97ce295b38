/*
 * Builds the engine environment that the menu tests run in and records what menus do there. The
 * world's constructor registers bindings, creates the project and framework, runs a frame, then
 * subscribes to the menu signals, all before a test loads its scene. Menus, parts and strategies
 * reach the journal through one static pointer that the world sets and clears, so one world should
 * be alive at a time. The YAML helpers at the end wrap a test's menu in a template and its
 * references in a scene.
 */
#include "MenuTestSupport.h"

#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/MenuSignals.h"
#include "engine/menus/dialogs/DialogButtonsFactory.h"
#include "engine/menus/dialogs/DialogContentFactory.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/Translation.h"
#include "support/ContentFolder.h"
#include "support/Locale.h"
#include "support/SceneTeardown.h"

#include <filesystem>
#include <variant>

namespace MenuTests
{

SJournal* SJournal::Current = nullptr;

// Registration lets the YAML of templates and scenes name these types in a component's type field.
REGISTER_COMPONENT(CTestMenu);
REGISTER_COMPONENT(CPartProbe);
REGISTER_COMPONENT(CProbeStrategy);

using TestSupport::ContentFolder;

// Matches come back as copies in the order they were written. A prefix such as "Settings:" picks
// out one menu's hooks, and an empty prefix returns the whole journal.
std::vector<std::string> SJournal::Starting(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const auto& line : Lines)
    {
        if (line.starts_with(prefix))
        {
            found.push_back(line);
        }
    }
    return found;
}

void CTestMenu::OnMenuOpenStart()
{
    // The base class acts first, so anything it causes to be written stands in the journal ahead
    // of this menu's own line.
    CBaseMenu::OnMenuOpenStart();
    Write("openStart");
}

void CTestMenu::Write(const std::string& hook) const
{
    if (SJournal::Current)
    {
        SJournal::Current->Write(_menuName + ":" + hook);
    }
}

void CPartProbe::Write(const std::string& hook) const
{
    if (SJournal::Current)
    {
        SJournal::Current->Write(_tag + ":" + hook);
    }
}

// The text is taken by value so the coroutine owns it after the caller's temporary is gone. The
// line is written before the first wait, and with zero frames the task ends without waiting.
CTask<> CProbeStrategy::Run(std::string what, CCancellationToken token)
{
    if (SJournal::Current)
    {
        SJournal::Current->Write(_tag + ":" + what);
    }
    for (int i = 0; i < _frames; ++i)
    {
        co_await NextFrame();
        // Tested after each wait, so a cancelled run stops on the next frame it resumes; its
        // journal line has been written by then.
        token.ThrowIfCancellationRequested();
    }
}

CMenuWorld::CMenuWorld(CFrameLoop& loop, CSceneManager& scenes, bool translation)
    : Scenes(scenes), Host(loop, Resources), Animations(ContentFolder() + "/animation")
{
    SJournal::Current = &Journal;
    if (translation)
    {
        // Fixes the language so that texts compared in tests do not follow the machine's own
        // settings. The destructor lifts the override.
        TestSupport::OverrideLocale("en_GB.UTF-8");
        CLanguageFiles::AddFolder(Resources, std::filesystem::path(ContentFolder()) / "texts");
    }
    // The installers must be in place before the project is created below. They capture this world
    // and bind its own members, so it has to outlive the containers' use of them.
    _installers.Project(
        [this, translation](CContainer& container)
        {
            container.Bind<IEventBus>().FromFactory([](CContainer&) { return std::make_unique<CRootEventBus>(); });
            container.Bind<ICtsProvider>().FromInstance(Cts);
            container.Bind<IBundleManager>().FromInstance(Bundles);
            container.Bind<IAnalytics>().FromInstance(Analytics);
            container.Bind<ICrashlytics>().FromInstance(Crashlytics);
            if (translation)
            {
                container.Bind<ITranslation>().FromInstance(*CTranslation::Instance());
            }
            container.Bind<CAnimationLibrary>().FromInstance(Animations);
        });
    // The scene's event system, dialog factories and menu manager, found in the scene.
    _installers.Scene(
        [](CContainer& container, CScene& scene)
        {
            TestSupport::BindSceneBasics(container, scene);
            // Each of these is bound when the scene holds one, so a scene without dialogs or
            // without a menu manager can still be loaded.
            if (auto* factory = FindInScene<CDialogContentFactory>(scene))
            {
                container.Bind<CDialogContentFactory>().FromInstance(*factory);
            }
            if (auto* factory = FindInScene<CDialogButtonsFactory>(scene))
            {
                container.Bind<CDialogButtonsFactory>().FromInstance(*factory);
            }
            if (auto* manager = FindInScene<CMenuManager>(scene))
            {
                container.Bind<IMenuManager>().FromInstance(static_cast<IMenuManager&>(*manager));
            }
        });
    auto& context = TestSupport::CreateProject(Scenes);
    Framework = &OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    loop.RunFrame(1.0f / 60.0f);
    Bus = &context.Container().Resolve<IEventBus>();
    // Subscribed before any test scene exists, so the list also holds signals sent while a scene
    // loads.
    Bus->Subscribe<CMenuOpenStartSignal>([this](const CMenuOpenStartSignal& s) { Signals.push_back(Format("OpenStart {0}", s.MenuId)); });
    Bus->Subscribe<CMenuOpenEndSignal>([this](const CMenuOpenEndSignal& s) { Signals.push_back(Format("OpenEnd {0}", s.MenuId)); });
    Bus->Subscribe<CMenuCloseStartSignal>([this](const CMenuCloseStartSignal& s)
                                          { Signals.push_back(Format("CloseStart {0}", s.MenuId)); });
    Bus->Subscribe<CMenuCloseEndSignal>([this](const CMenuCloseEndSignal& s) { Signals.push_back(Format("CloseEnd {0}", s.MenuId)); });
}

CMenuWorld::~CMenuWorld()
{
    // The scene manager belongs to the caller, so the scenes are emptied here, while the fakes,
    // bindings and journal they use still exist. The journal pointer is cleared last because hooks
    // may write during the unload.
    TestSupport::UnloadEveryScene(Scenes);
    TestSupport::OverrideLocale(std::nullopt);
    SJournal::Current = nullptr;
}

CScene& CMenuTest::LoadMenuScene(const std::string& menuReferences, const std::string& extraRoots)
{
    // The fixture's Manager, Events and Menu helpers all read the stored scene, so this has to run
    // before them.
    Scene = &World.LoadScene("Main", TestSupport::MenuSceneYaml({.References = menuReferences, .Roots = extraRoots}));
    return *Scene;
}

std::string CMenuTest::MenuYaml(std::int32_t id, const std::string& name, const std::string& menuFields, const std::string& components,
                                const std::string& children)
{
    // The extra fields are pasted straight after the name, so they must start with a comma: id 1,
    // "Settings" and ", strategies: [...]" give "{id: 1, menuName: Settings, strategies: [...]}".
    return TestSupport::MenuTemplateYaml(
        name, "{type: CTestMenu, fields: {id: " + std::to_string(id) + ", menuName: " + name + menuFields + "}}", components, children);
}

} // namespace MenuTests
