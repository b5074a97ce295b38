#pragma once

#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/BaseDiInstaller.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "support/FrameSteps.h"
#include "support/HostedLoop.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace LifecycleTests
{

using namespace Platform;
using namespace OrvaneEngine;
using namespace OrvaneEngine::OrvaneFramework;

/// Where every probe writes what happens to it, in order.
struct SJournal
{
    std::vector<std::string> Lines;
    void Write(const std::string& line) { Lines.push_back(line); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(Lines.begin(), Lines.end(), line)); }
    std::vector<std::string> Starting(const std::string& prefix) const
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
};

/// A service that probes take from their container.
class CJournalService final
{
public:
    SJournal* Journal = nullptr;
};

/// A component that goes through the whole lifecycle and writes each step: tag:construct, tag:initialize,
/// tag:tick, tag:destroy. Hooks let a test act inside a step.
class CProbe : public CComponent, public IConstructable, public IInitializable, public ITickable, public IDestroyable
{
public:
    void Inject(CJournalService& service) { _journal = service.Journal; }
    void Construct() override { Write("construct"); }
    void Initialize() override
    {
        Write("initialize");
        if (OnInitialize)
        {
            OnInitialize();
        }
    }
    void Tick() override
    {
        Write("tick");
        if (OnTick)
        {
            OnTick();
        }
    }
    void OnObjectDestroy() override
    {
        Write("destroy");
        if (OnDestroyed)
        {
            OnDestroyed();
        }
    }

    bool IsInjected() const { return _journal != nullptr; }
    std::string Tag = "probe";
    std::function<void()> OnInitialize;
    std::function<void()> OnTick;
    std::function<void()> OnDestroyed;

protected:
    void SetJournal(CJournalService& service) { _journal = service.Journal; }
    void Write(const std::string& step)
    {
        if (!_journal)
        {
            throw std::logic_error(Tag + " was not injected before " + step);
        }
        _journal->Write(Tag + ":" + step);
    }

private:
    SJournal* _journal = nullptr;

    AUTHORED_FIELDS(CProbe, Tag)
};

/// A plain object (no component, no lifetime of its own) that a parent lists as its child.
class CPlainChild final : public IConstructable, public IInitializable, public ITickable
{
public:
    void Inject(CJournalService& service) { Journal = service.Journal; }
    void Construct() override { Journal->Write(Tag + ":construct"); }
    void Initialize() override { Journal->Write(Tag + ":initialize"); }
    void Tick() override { Journal->Write(Tag + ":tick"); }
    std::string Tag = "child";
    SJournal* Journal = nullptr;
};

/// A probe that owns a plain child.
class CParentProbe final : public CProbe, public IIHaveChildFrameworkComponents
{
public:
    std::vector<IOrvaneFrameworkComponent*> GetChildFrameworkComponents() override { return FrameworkChildren(Child); }
    CPlainChild Child;
};

/// Binds the journal service in whichever context runs it.
class CJournalInstaller final : public CBaseDiInstaller
{
public:
    void InstallBindings() override
    {
        Container().Bind<CJournalService>().FromFactory(
            [journal = Journal](CContainer&)
            {
                auto service = std::make_unique<CJournalService>();
                service->Journal = journal;
                return service;
            });
    }
    SJournal* Journal = nullptr;
};

/// The application around the framework: frame loop, scenes, built-in resources and the engine host.
class CLifecycleTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // First, so that probes torn down with the scenes still find them.
    SJournal Journal;
    TestSupport::CLogCapture Errors;
    CScheduler Scheduler;
    TestSupport::CHostedLoop Engine{Scheduler};

    CLifecycleTest() : CFrameSteps(Engine.Loop) {}

    // Scene initialisation logs what it throws instead of failing, so an unexpected error must fail the test here.
    void TearDown() override { EXPECT_EQ(Errors.Lines(), std::vector<std::string>{}); }

    /// A project context in the persistent scene whose installer binds the journal.
    CProjectContext& MakeProjectContext()
    {
        auto& object = Engine.Scenes.Persistent().CreateObject("ProjectContext");
        auto& context = object.AddComponent<CProjectContext>();
        object.AddComponent<CJournalInstaller>().Journal = &Journal;
        return context;
    }

    /// A loaded scene, optionally with a scene context whose installer binds the journal.
    CScene& MakeScene(const std::string& name, bool withContext)
    {
        auto& scene = Engine.Scenes.Create(name);
        if (withContext)
        {
            auto& object = scene.CreateObject("SceneContext");
            object.AddComponent<CSceneContext>();
            object.AddComponent<CJournalInstaller>().Journal = &Journal;
        }
        return scene;
    }

    template <class T = CProbe>
    T& AddProbe(CObject& object, const std::string& tag)
    {
        auto& probe = object.AddComponent<T>();
        probe.Tag = tag;
        return probe;
    }

    /// Makes the framework exist and runs the frame in which it starts.
    COrvaneFramework& StartFramework()
    {
        auto& framework = COrvaneFrameworkInvoker::EnsureExistence();
        Frame();
        return framework;
    }
};

} // namespace LifecycleTests
