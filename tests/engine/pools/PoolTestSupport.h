#pragma once

#include "engine/bundles/BundleTestSupport.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "engine/pools/SimpleEnginePool.h"
#include "support/FrameSteps.h"
#include "support/HostedLoop.h"
#include "support/TempFolder.h"

namespace PoolTests
{

using namespace OrvaneEngine;
using namespace OrvaneEngine::OrvaneFramework;
using namespace Platform;
using BundleTests::BakeBundle;

/// Where the parts of pooled objects write what they hear, in order.
struct SPoolJournal
{
    std::vector<std::string> Lines;
    std::vector<std::string> Starting(const std::string& prefix) const
    {
        std::vector<std::string> found;
        std::copy_if(Lines.begin(), Lines.end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.starts_with(prefix); });
        return found;
    }
};

/// A part of a pooled object that writes tag:get and tag:return.
class CPoolPart final : public CComponent, public IOnGetFromPool, public IOnReturnToPool
{
public:
    void OnGetFromPool() override { Write("get"); }
    void OnReturnToPool() override { Write("return"); }
    static inline SPoolJournal* Journal = nullptr;
    std::string Tag = "part";

private:
    void Write(const std::string& what) const
    {
        if (Journal)
        {
            Journal->Lines.push_back(Tag + ":" + what);
        }
    }

    AUTHORED_FIELDS(CPoolPart, Tag)
};

/// Switches its object in place of the pool, and notes each state it was given.
class CPoolActivator final : public CComponent, public IOverridePooledObjectActivator
{
public:
    void SetActive(bool state) override { States.push_back(state); }
    std::vector<bool> States;
};

/// Keeps the return action a pool gives it.
class CPoolInitProbe final : public CComponent, public IOnPoolInit
{
public:
    void OnPoolInit(std::function<void(CObject&)> returnToPoolAction) override { ReturnAction = std::move(returnToPoolAction); }
    std::function<void(CObject&)> ReturnAction;
};

/// The component that collections hand out.
class CPoolItem final : public CComponent
{
public:
    int Value = 0;

    AUTHORED_FIELDS(CPoolItem, Value)
};

/// A started framework with a level whose scene context's container the instantiator uses, and a bundle manager in
/// a scene of its own, outside the framework, reading baked bundles from a temporary package.
class CPoolTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CPoolTest() : CFrameSteps(Engine.Loop)
    {
        CPoolPart::Journal = &Journal;
        Engine.Scenes.Persistent().CreateObject("ProjectContext").AddComponent<CProjectContext>();
        Level = &Engine.Scenes.Create("Level");
        Level->CreateObject("SceneContext").AddComponent<CSceneContext>();
        Framework = &COrvaneFrameworkInvoker::EnsureExistence();
        Frame();
    }
    ~CPoolTest() override
    {
        CPoolPart::Journal = nullptr;
        BundleScene.DestroyAll();
        BundleScene.FlushDestroyed();
    }

    CContainer& LevelContainer() const { return Level->FindRoot("SceneContext")->RequireComponent<CSceneContext>().Container(); }

    /// Starts the bundle manager and the instantiator over it, with every baked bundle open.
    void StartBundles(std::vector<CAssetBundleConfig> configs)
    {
        std::vector<std::int32_t> ids;
        for (const auto& config : configs)
        {
            ids.push_back(config.BundleId());
        }
        Bundles =
            &BundleScene.CreateObject("Bundles").AddComponent<CBundleManager>(CBundleManagerSettings("", true, true), std::move(configs));
        Bundles->Inject(Version, Logger, Paths, Client, nullptr);
        Bundles->Construct();
        auto result = Bundles->LoadBundles(ids, {});
        for (int i = 0; i < 1000 && !result->IsDone(); ++i)
        {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(result->IsDone());
        ASSERT_FALSE(result->Failed());
        Instantiator = std::make_unique<COrvaneInstantiator>(*Framework, *Bundles, LevelContainer());
        LevelContainer().Bind<COrvaneInstantiator>().FromInstance(*Instantiator);
        LevelContainer().Bind<IBundleManager>().FromInstance(static_cast<IBundleManager&>(*Bundles));
    }

    /// A built-in template: a pooled root with a part, and a child with a part of its own.
    CObject& MakeTemplate(const std::string& name)
    {
        auto& root = Engine.Resources.AddTemplate(name);
        root.AddComponent<CPooledObject>();
        root.AddComponent<CPoolItem>();
        root.AddComponent<CPoolPart>().Tag = name;
        root.CreateChild("Child").AddComponent<CPoolPart>().Tag = name + "/child";
        return root;
    }

    SPoolJournal Journal;
    TestSupport::CTempFolder Root{"pools"};
    CScheduler Scheduler;
    TestSupport::CHostedLoop Engine{Scheduler};
    CHttpClient Client;
    BundleTests::CTestVersion Version;
    BundleTests::CRecordingLogger Logger;
    CAssetBundlePaths Paths{Root / "package", Root / "data"};
    CScene BundleScene{"Bundles"};
    CBundleManager* Bundles = nullptr;
    COrvaneFramework* Framework = nullptr;
    CScene* Level = nullptr;
    std::unique_ptr<COrvaneInstantiator> Instantiator;
};

} // namespace PoolTests
