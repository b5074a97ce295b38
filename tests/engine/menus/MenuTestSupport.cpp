#include "MenuTestSupport.h"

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
#include "platform/content/Yaml.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "support/Locale.h"

#include "support/ContentFolder.h"
#include "support/SceneTeardown.h"
#include <filesystem>
#include <variant>

namespace MenuTests
{

SJournal* SJournal::Current = nullptr;
SMenuServices* SMenuServices::Current = nullptr;

REGISTER_COMPONENT(CMenuProjectInstaller);
REGISTER_COMPONENT(CMenuSceneInstaller);
REGISTER_COMPONENT(CTestMenu);
REGISTER_COMPONENT(CPartProbe);
REGISTER_COMPONENT(CProbeStrategy);

using TestSupport::ContentFolder;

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

void CRecordingAnalytics::SendData(std::string_view eventName, const CAnalyticsParameters& parameters)
{
    std::string line(eventName);
    for (const auto& [key, value] : parameters)
    {
        line += " " + key + "=" + std::get<std::string>(value);
    }
    Events.push_back(line);
}

void CMenuProjectInstaller::InstallBindings()
{
    auto& services = *SMenuServices::Current;
    Container().Bind<IEventBus>().FromFactory([](CContainer&) { return std::make_unique<CRootEventBus>(); });
    Container().Bind<ICtsProvider>().FromInstance(*services.Cts);
    Container().Bind<IBundleManager>().FromInstance(*services.Bundles);
    Container().Bind<IAnalytics>().FromInstance(*services.Analytics);
    Container().Bind<ICrashlytics>().FromInstance(*services.Crashlytics);
    if (services.Translation)
    {
        Container().Bind<ITranslation>().FromInstance(*services.Translation);
    }
    Container().Bind<CAnimationLibrary>().FromInstance(*services.Animations);
}

void CMenuSceneInstaller::InstallBindings()
{
    auto find = [this]<class T>() -> T*
    {
        for (auto* root : Object().Scene().Roots())
        {
            if (auto* found = root->GetComponentInChildren<T>(true))
            {
                return found;
            }
        }
        return nullptr;
    };
    if (auto* eventSystem = find.operator()<CEventSystem>())
    {
        Container().Bind<CEventSystem>().FromInstance(*eventSystem);
    }
    if (auto* factory = find.operator()<CDialogContentFactory>())
    {
        Container().Bind<CDialogContentFactory>().FromInstance(*factory);
    }
    if (auto* factory = find.operator()<CDialogButtonsFactory>())
    {
        Container().Bind<CDialogButtonsFactory>().FromInstance(*factory);
    }
    if (auto* manager = find.operator()<CMenuManager>())
    {
        Container().Bind<IMenuManager>().FromInstance(static_cast<IMenuManager&>(*manager));
    }
    Container().Bind<OrvaneFramework::COrvaneInstantiator>().FromFactory(
        [](CContainer& container)
        {
            return std::make_unique<OrvaneFramework::COrvaneInstantiator>(container.Resolve<OrvaneFramework::COrvaneFramework>(),
                                                                          container.Resolve<IBundleManager>(), container);
        });
}

void CTestMenu::OnMenuOpenStart()
{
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

CTask<> CProbeStrategy::Run(std::string what, CCancellationToken token)
{
    if (SJournal::Current)
    {
        SJournal::Current->Write(_tag + ":" + what);
    }
    for (int i = 0; i < _frames; ++i)
    {
        co_await NextFrame();
        token.ThrowIfCancellationRequested();
    }
}

CMenuWorld::CMenuWorld(CFrameLoop& loop, CSceneManager& scenes, bool translation)
    : Scenes(scenes),
      Host(loop, Resources),
      Animations(ContentFolder() + "/animation"),
      _loader([this](std::string_view name) -> const CJson& { return Include(name); })
{
    SJournal::Current = &Journal;
    _services = {nullptr, &Cts, &Bundles, &Analytics, &Crashlytics, nullptr, &Animations};
    if (translation)
    {
        TestSupport::OverrideLocale("en_GB.UTF-8");
        CLanguageFiles::AddFolder(Resources, std::filesystem::path(ContentFolder()) / "texts");
        _services.Translation = &*CTranslation::Instance();
    }
    SMenuServices::Current = &_services;
    auto& project = Scenes.Persistent().CreateObject("ProjectContext");
    auto& context = project.AddComponent<CProjectContext>();
    project.AddComponent<CMenuProjectInstaller>();
    Framework = &OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    loop.RunFrame(1.0f / 60.0f);
    Bus = &context.Container().Resolve<IEventBus>();
    Bus->Subscribe<CMenuOpenStartSignal>([this](const CMenuOpenStartSignal& s) { Signals.push_back(Format("OpenStart {0}", s.MenuId)); });
    Bus->Subscribe<CMenuOpenEndSignal>([this](const CMenuOpenEndSignal& s) { Signals.push_back(Format("OpenEnd {0}", s.MenuId)); });
    Bus->Subscribe<CMenuCloseStartSignal>([this](const CMenuCloseStartSignal& s)
                                          { Signals.push_back(Format("CloseStart {0}", s.MenuId)); });
    Bus->Subscribe<CMenuCloseEndSignal>([this](const CMenuCloseEndSignal& s) { Signals.push_back(Format("CloseEnd {0}", s.MenuId)); });
}

CMenuWorld::~CMenuWorld()
{
    TestSupport::UnloadEveryScene(Scenes);
    TestSupport::OverrideLocale(std::nullopt);
    SJournal::Current = nullptr;
    SMenuServices::Current = nullptr;
}

const CJson& CMenuWorld::Include(std::string_view name)
{
    auto found = _includes.find(name);
    if (found == _includes.end())
    {
        std::string file = ContentFolder() + "/layouts/" + std::string(name) + ".yaml";
        found = _includes.emplace(std::string(name), LoadYamlFile(file)).first;
    }
    return found->second;
}

CObject& CMenuWorld::AddTemplate(const std::string& path, const std::string& yaml)
{
    CObject& original = _loader.Instantiate(ParseYaml(yaml, path), Resources.TemplateScene(), &Resources.TemplateHolder(), path);
    Bundles.Add(path, original);
    return original;
}

CObject& CMenuWorld::AddLayout(const std::string& path)
{
    CObject& original = _loader.Instantiate(Include(path), Resources.TemplateScene(), &Resources.TemplateHolder(), path);
    Bundles.Add(path, original);
    return original;
}

CScene& CMenuWorld::LoadScene(const std::string& name, const std::string& yaml)
{
    return LoadScene(name, ParseYaml(yaml, name));
}

CScene& CMenuWorld::LoadSceneLayout(const std::string& name, const std::string& path)
{
    return LoadScene(name, Include(path));
}

CScene& CMenuWorld::LoadScene(const std::string& name, const CJson& tree)
{
    CScene& scene = Scenes.Create(name);
    auto& context = scene.CreateObject("SceneContext");
    context.AddComponent<CSceneContext>();
    context.AddComponent<CMenuSceneInstaller>();
    _loader.Instantiate(tree, scene, nullptr, name);
    Scenes.SetActiveScene(scene);
    Scenes.MarkLoaded(scene);
    return scene;
}

CScene& CMenuTest::LoadMenuScene(const std::string& menuReferences, const std::string& extraRoots)
{
    std::string yaml = R"(
name: Root
children:
  - name: EventSystem
    components: [{type: CEventSystem}]
  - name: Canvas
    components: [{type: CCanvas}]
    children:
      - name: Menus
        components: [{type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}]
  - name: MenuManager
    components:
      - type: CMenuManager
        fields:
          defaultMenusParent: Canvas/Menus
          menuReferences: )" +
                       menuReferences + "\n" + extraRoots;
    Scene = &World.LoadScene("Main", yaml);
    return *Scene;
}

std::string CMenuTest::MenuYaml(std::int32_t id, const std::string& name, const std::string& menuFields, const std::string& components,
                                const std::string& children)
{
    std::string yaml = "name: " + name + "\ncomponents:\n" +
                       "  - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}\n"
                       "  - {type: CCanvas}\n  - {type: CGraphicRaycaster}\n  - {type: CCanvasGroup}\n  - {type: CCanvasMenuActivator}\n" +
                       "  - {type: CTestMenu, fields: {id: " + std::to_string(id) + ", menuName: " + name + menuFields + "}}\n" +
                       components;
    if (!children.empty())
    {
        yaml += "children:\n" + children;
    }
    return yaml;
}

} // namespace MenuTests
