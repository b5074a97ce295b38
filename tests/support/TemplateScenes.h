#pragma once

// What every fixture that builds screens from templates starts from: the layouts read once a test program, templates
// served by the bundles, the project and scene contexts with installers that take the fixture's bindings, and the base
// scene of a menu manager.

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneQueries.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/BaseDiInstaller.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "support/ContentFolder.h"
#include "support/FakeBundles.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport
{

/// The installers of a test's project and scene contexts, whose bindings the running fixture hands them as functions
/// over its own members. One fixture runs at a time; it sets them before its contexts are made and clears them when
/// it ends.
class CFixtureProjectInstaller final : public OrvaneEngine::CBaseDiInstaller
{
public:
    static inline std::function<void(Platform::CContainer&)> Bindings;

    void InstallBindings() override { Bindings(Container()); }
};

/// See CFixtureProjectInstaller; this one is handed the scene as well.
class CFixtureSceneInstaller final : public OrvaneEngine::CBaseDiInstaller
{
public:
    static inline std::function<void(Platform::CContainer&, Platform::CScene&)> Bindings;

    void InstallBindings() override { Bindings(Container(), Object().Scene()); }
};

// Once for the whole program, however many of its files include this.
[[maybe_unused]] inline const bool g_fixtureInstallersRegistered =
    Platform::CComponentRegistry::Register<CFixtureProjectInstaller>("TestSupport::CFixtureProjectInstaller") &&
    Platform::CComponentRegistry::Register<CFixtureSceneInstaller>("TestSupport::CFixtureSceneInstaller");

/// Hands a fixture's bindings to the fixture installers for as long as the fixture lives.
class CFixtureBindings final
{
public:
    CFixtureBindings() = default;
    CFixtureBindings(const CFixtureBindings&) = delete;
    CFixtureBindings& operator=(const CFixtureBindings&) = delete;
    ~CFixtureBindings()
    {
        CFixtureProjectInstaller::Bindings = nullptr;
        CFixtureSceneInstaller::Bindings = nullptr;
    }

    void Project(std::function<void(Platform::CContainer&)> bindings) { CFixtureProjectInstaller::Bindings = std::move(bindings); }
    void Scene(std::function<void(Platform::CContainer&, Platform::CScene&)> bindings)
    {
        CFixtureSceneInstaller::Bindings = std::move(bindings);
    }
};

/// The layout files under content/layouts, each read once a test program, and the templates made of them or of a
/// test's own YAML, served by the bundles under their paths.
class CTemplateScenes final
{
public:
    CTemplateScenes(OrvaneEngine::CBuiltInResources& resources, CFakeBundles& bundles)
        : _resources(resources), _bundles(bundles), _loader([](std::string_view name) -> const Platform::CJson& { return Include(name); })
    {
    }

    /// A layout by its path below content/layouts, without the extension, read once a test program: the files do not
    /// change while it runs, and parsing them again for every test took a tenth of a screen test's time.
    static const Platform::CJson& Include(std::string_view name)
    {
        static std::map<std::string, Platform::CJson, std::less<>> read;
        auto found = read.find(name);
        if (found == read.end())
        {
            const std::string file = ContentFolder() + "/layouts/" + std::string(name) + ".yaml";
            found = read.emplace(std::string(name), Platform::LoadYamlFile(file)).first;
        }
        return found->second;
    }
    /// A template from YAML, served under the path.
    Platform::CObject& AddTemplate(const std::string& path, const std::string& yaml)
    {
        return AddTree(path, Platform::ParseYaml(yaml, path));
    }
    /// A template from the layout file of that path, served under it.
    Platform::CObject& AddLayout(const std::string& path) { return AddTree(path, Include(path)); }
    /// A template from an authored tree, served under the path.
    Platform::CObject& AddTree(const std::string& path, const Platform::CJson& tree)
    {
        Platform::CObject& original = _loader.Instantiate(tree, _resources.TemplateScene(), &_resources.TemplateHolder(), path);
        _bundles.Add(path, original);
        return original;
    }
    /// An authored tree as a root of the scene; its references start at its own root.
    Platform::CObject& Instantiate(const Platform::CJson& tree, Platform::CScene& scene, std::string_view where)
    {
        return _loader.Instantiate(tree, scene, nullptr, where);
    }
    /// A scene of that name: a scene context with the fixture's installer, then each tree as a root of its own (its
    /// references start at its root); then active and loaded, which installs the scene's container and injects what
    /// the trees hold at once.
    Platform::CScene& LoadScene(Platform::CSceneManager& scenes, const std::string& name,
                                std::initializer_list<const Platform::CJson*> trees)
    {
        Platform::CScene& scene = scenes.Create(name);
        auto& context = scene.CreateObject("SceneContext");
        context.AddComponent<OrvaneEngine::CSceneContext>();
        context.AddComponent<CFixtureSceneInstaller>();
        for (const Platform::CJson* tree : trees)
        {
            Instantiate(*tree, scene, name);
        }
        scenes.SetActiveScene(scene);
        scenes.MarkLoaded(scene);
        return scene;
    }
    Platform::CScene& LoadScene(Platform::CSceneManager& scenes, const std::string& name, const Platform::CJson& tree)
    {
        return LoadScene(scenes, name, {&tree});
    }

private:
    OrvaneEngine::CBuiltInResources& _resources;
    CFakeBundles& _bundles;
    Platform::CTemplateLoader _loader;
};

/// The project context in the persistent scene with the fixture's installer, and the framework that runs whatever its
/// containers inject; the container is made on the next frame.
inline OrvaneEngine::CProjectContext& CreateProject(Platform::CSceneManager& scenes)
{
    auto& project = scenes.Persistent().CreateObject("ProjectContext");
    auto& context = project.AddComponent<OrvaneEngine::CProjectContext>();
    project.AddComponent<CFixtureProjectInstaller>();
    OrvaneEngine::OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    return context;
}

/// What every test scene's container binds first: the scene's event system, when it has one, and the instantiator
/// that makes objects through the framework.
inline void BindSceneBasics(Platform::CContainer& container, Platform::CScene& scene)
{
    if (auto* eventSystem = Platform::FindInScene<OrvaneEngine::CEventSystem>(scene))
    {
        container.Bind<OrvaneEngine::CEventSystem>().FromInstance(*eventSystem);
    }
    container.Bind<OrvaneEngine::OrvaneFramework::COrvaneInstantiator>().FromFactory(
        [](Platform::CContainer& made)
        {
            return std::make_unique<OrvaneEngine::OrvaneFramework::COrvaneInstantiator>(
                made.Resolve<OrvaneEngine::OrvaneFramework::COrvaneFramework>(), made.Resolve<OrvaneEngine::IBundleManager>(), made);
        });
}

/// A service of the container of the scene's context.
template <class T>
T& ResolveInScene(const Platform::CScene& scene)
{
    return Platform::RequireInScene<OrvaneEngine::CSceneContext>(scene).Container().template Resolve<T>();
}

/// The menu manager's references to the menus served under these paths, as a YAML list.
inline std::string MenuReferences(const std::vector<std::pair<int, std::string>>& menus)
{
    std::string references = "[";
    for (const auto& [id, path] : menus)
    {
        references += "{id: " + std::to_string(id) + ", bundleLink: {assetPath: " + path + "}}, ";
    }
    return references + "]";
}

/// A base scene of menus: an event system, a canvas whose "Menus" child holds the open menus, and the menu manager.
struct SMenuScene
{
    /// The menu manager's class.
    std::string Manager = "CMenuManager";
    /// Its references, a YAML list.
    std::string References = "[]";
    /// The canvas's components, a YAML list.
    std::string Canvas = "[{type: CCanvas}]";
    /// Children of the canvas drawn below the menus, as YAML list entries indented as its children.
    std::string BelowMenus;
    /// More roots, as YAML list entries indented as children of the root.
    std::string Roots;
};

inline std::string MenuSceneYaml(const SMenuScene& scene)
{
    return R"(
name: Root
children:
  - name: EventSystem
    components: [{type: CEventSystem}]
  - name: Canvas
    components: )" +
           scene.Canvas + R"(
    children:
)" + scene.BelowMenus +
           R"(      - name: Menus
        components: [{type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}]
  - name: MenuManager
    components:
      - type: )" +
           scene.Manager + R"(
        fields:
          defaultMenusParent: Canvas/Menus
          menuReferences: )" +
           scene.References + "\n" + scene.Roots;
}

/// A menu's template: a full-screen canvas with a raycaster, a group and the activator, the menu's own component (a
/// YAML map), then more components and children (YAML list entries, indented as the menu's).
inline std::string MenuTemplateYaml(const std::string& name, const std::string& menu, const std::string& components = "",
                                    const std::string& children = "")
{
    std::string yaml = "name: " + name + "\ncomponents:\n" +
                       "  - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}\n"
                       "  - {type: CCanvas}\n  - {type: CGraphicRaycaster}\n  - {type: CCanvasGroup}\n  - {type: CCanvasMenuActivator}\n" +
                       "  - " + menu + "\n" + components;
    if (!children.empty())
    {
        yaml += "children:\n" + children;
    }
    return yaml;
}

} // namespace TestSupport
