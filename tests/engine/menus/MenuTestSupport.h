#pragma once

#include "platform/animation/AnimationLibrary.h"
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/contexts/BaseDiInstaller.h"
#include "engine/menus/BaseMenu.h"
#include "engine/menus/MenuManager.h"
#include "engine/translation/ITranslation.h"
#include "support/ContentFolder.h"
#include "support/FakeAnalytics.h"
#include "support/FakeBundles.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"
#include "support/TemplateScenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MenuTests
{

using namespace Platform;
using namespace OrvaneEngine;

using TestSupport::ContentFolder;

/// Where menus, parts and listeners write what happens to them, in order.
struct SJournal
{
    std::vector<std::string> Lines;
    std::vector<std::string> Starting(const std::string& prefix) const;
    void Write(std::string line) { Lines.push_back(std::move(line)); }
    static SJournal* Current;
};

using TestSupport::CFakeBundles;

/// A menu whose id, name and escape answer are authored; it writes its hooks as "Name:hook".
class CTestMenu final : public CBaseMenu<CTestMenu>
{
public:
    std::int32_t Id() const override { return _id; }
    std::string GetMenuName() const override { return _menuName; }
    bool CanBeClosedByEscape() override { return _canBeClosedByEscape; }
    void ProcessDeniedEscapeTrigger() override { ++DeniedEscapes; }
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override { Write("openEnd"); }
    void OnFirstMenuOpenStart() override { Write("firstOpenStart"); }
    void OnMenuCloseStart() override { Write("closeStart"); }
    void OnMenuCloseEnd() override { Write("closeEnd"); }

    int DeniedEscapes = 0;

private:
    void Write(const std::string& hook) const;

    std::int32_t _id = 0;
    std::string _menuName;
    bool _canBeClosedByEscape = true;

    AUTHORED_FIELDS_EXTEND(CTestMenu, CBaseMenuCore, _id, _menuName, _canBeClosedByEscape)
};

/// A part that writes every hook it hears as "Tag:hook".
class CPartProbe final : public CComponent,
                         public IMenuOpenStart,
                         public IMenuOpenEnd,
                         public IMenuCloseStart,
                         public IMenuCloseEnd,
                         public IFirstMenuOpenStart
{
public:
    void OnMenuOpenStart() override { Write("openStart"); }
    void OnMenuOpenEnd() override { Write("openEnd"); }
    void OnMenuCloseStart() override { Write("closeStart"); }
    void OnMenuCloseEnd() override { Write("closeEnd"); }
    void OnFirstMenuOpenStart() override { Write("firstOpenStart"); }

private:
    void Write(const std::string& hook) const;

    std::string _tag = "part";

    AUTHORED_FIELDS(CPartProbe, _tag)
};

/// A strategy that writes "Tag:open" or "Tag:close" and takes a number of frames.
class CProbeStrategy final : public CBaseMenuStrategy
{
public:
    CTask<> Open(CCancellationToken token) override { return Run("open", token); }
    CTask<> Close(CCancellationToken token) override { return Run("close", token); }

private:
    CTask<> Run(std::string what, CCancellationToken token);

    std::string _tag = "strategy";
    int _frames = 3;

    AUTHORED_FIELDS(CProbeStrategy, _tag, _frames)
};

/// The engine around the menus, on whatever frame loop the test runs: built-in templates, the bundles that serve
/// them, the project's services and the framework.
class CMenuWorld
{
public:
    /// With translation, the game's language files are loaded and the translation service is bound.
    CMenuWorld(CFrameLoop& loop, CSceneManager& scenes, bool translation = false);
    ~CMenuWorld();

    /// A menu template, as YAML, served under the path.
    CObject& AddTemplate(const std::string& path, const std::string& yaml) { return Templates.AddTemplate(path, yaml); }
    /// A template read from a layout file under content/layouts, served under its path without extension.
    CObject& AddLayout(const std::string& path) { return Templates.AddLayout(path); }
    /// A scene: a scene context with the test installer, then the authored roots; loaded and active.
    CScene& LoadScene(const std::string& name, const std::string& yaml) { return Templates.LoadScene(Scenes, name, ParseYaml(yaml, name)); }
    /// The same from a layout file under content/layouts.
    CScene& LoadSceneLayout(const std::string& name, const std::string& path)
    {
        return Templates.LoadScene(Scenes, name, Templates.Include(path));
    }

    template <class T>
    T& Find(CScene& scene) const
    {
        return RequireInScene<T>(scene);
    }

    CSceneManager& Scenes;
    CBuiltInResources Resources;
    CEngineHost Host;
    CFakeBundles Bundles;
    TestSupport::CTemplateScenes Templates{Resources, Bundles};
    TestSupport::CFakeCts Cts;
    TestSupport::CFakeAnalytics Analytics;
    TestSupport::CFakeCrashlytics Crashlytics;
    /// The clips of content/animation, for the parts that play them.
    Platform::CAnimationLibrary Animations;
    SJournal Journal;
    /// Every menu signal on the bus, as "OpenStart 3".
    std::vector<std::string> Signals;
    TestSupport::CLogCapture Errors;
    IEventBus* Bus = nullptr;
    OrvaneFramework::COrvaneFramework* Framework = nullptr;

private:
    TestSupport::CFixtureBindings _installers;
};

/// A frame loop without a window, for the menus' logic.
class CMenuTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CMenuTest() : CFrameSteps(Loop), World(Loop, Scenes) { CCanvas::SetScreen({1080, 1920}); }
    void TearDown() override { EXPECT_EQ(World.Errors.Lines(), std::vector<std::string>{}); }

    std::vector<std::string>& Lines() { return World.Journal.Lines; }

    /// A scene with an event system and a menu manager whose references are the given YAML list.
    CScene& LoadMenuScene(const std::string& menuReferences, const std::string& extraRoots = "");
    CMenuManager& Manager() { return World.Find<CMenuManager>(*Scene); }
    CEventSystem& Events() { return World.Find<CEventSystem>(*Scene); }
    CTestMenu& Menu(std::int32_t id) { return Manager().GetMenu<CTestMenu>(id); }

    /// A menu template: a canvas with raycaster, group and activator, the menu, and optional extra components and
    /// children (YAML list items, already indented as list entries of the menu's components and children).
    static std::string MenuYaml(std::int32_t id, const std::string& name, const std::string& menuFields = "",
                                const std::string& components = "", const std::string& children = "");

    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Tweens{Loop};
    CMenuWorld World;
    CScene* Scene = nullptr;
};

} // namespace MenuTests
