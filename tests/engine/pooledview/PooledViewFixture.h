#pragma once

#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pooledview/items/IPooledViewObject.h"
#include "engine/pooledview/items/IPooledViewObjectPart.h"
#include "support/FakeBundles.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace PooledViewTests
{

using namespace OrvaneEngine;
using namespace OrvaneEngine::OrvaneFramework;
using namespace Platform;

inline std::vector<std::string>* Journal = nullptr;
inline void Write(const std::string& line)
{
    if (Journal)
    {
        Journal->push_back(line);
    }
}

/// A numbered entry.
class CNumbered final : public IPooledViewDataItem
{
public:
    explicit CNumbered(int number) : Number(number) {}
    int Number;
};

/// An entry with a height of its own.
class CTall final : public IPooledViewVariableHeightDataItem
{
public:
    explicit CTall(float height) : _height(height) {}
    float Height() const override { return _height; }

private:
    float _height;
};

inline TPooledViewItems Numbered(int count)
{
    TPooledViewItems items;
    for (int i = 0; i < count; ++i)
    {
        items.push_back(std::make_shared<CNumbered>(i));
    }
    return items;
}

/// An item view that writes what it is told; with Animate set, it keeps the completion of a recycle for later.
class CProbeView final : public CComponent, public IPooledViewObject
{
public:
    void Use(const TPooledViewDataItem& data) override
    {
        Number = Cast<CNumbered>(*data).Number;
        Write(Format("use {0}", Number));
    }
    void Recycle(std::function<void()> onComplete) override
    {
        Write(Format("recycle {0}", Number));
        if (Animate)
        {
            Pending = std::move(onComplete);
            return;
        }
        onComplete();
    }
    void ForceInstantRecycle() override { Write(Format("force {0}", Number)); }
    void CancelRecycle() override { Write(Format("cancel {0}", Number)); }
    void SetPosition(vec3 position) override { Object().Transform().SetLocalPosition(position); }
    void SetParent(CObject& parent) override { Object().SetParent(&parent); }

    int Number = -1;
    std::function<void()> Pending;
    static inline bool Animate = false;
};

/// A part of an item view that writes what it hears.
class CProbePart final : public CComponent, public IPooledViewObjectPart
{
public:
    void InitPooling() override { Write("part init"); }
    void OnPoolUse() override { Write("part use"); }
    void OnPoolRecycle(std::function<void()> onComplete) override { Write(onComplete ? "part recycle with callback" : "part recycle"); }
};

/// A started framework with a level whose container binds an instantiator; lists are built from YAML in the level
/// and go through the framework as the game's copies do. Errors logged are kept for the tests to read.
class CPooledViewWorld
{
public:
    CPooledViewWorld(CFrameLoop& loop, CSceneManager& scenes, CTemplateLoader::CIncludeSource includes = {})
        : Host(loop, Resources), Loader(std::move(includes))
    {
        scenes.Persistent().CreateObject("ProjectContext").AddComponent<CProjectContext>();
        Level = &scenes.Create("Level");
        Level->CreateObject("SceneContext").AddComponent<CSceneContext>();
        Framework = &COrvaneFrameworkInvoker::EnsureExistence();
        loop.RunFrame(1.0f / 60.0f);
        auto& container = Level->FindRoot("SceneContext")->RequireComponent<CSceneContext>().Container();
        Instantiator = std::make_unique<COrvaneInstantiator>(*Framework, Bundles, container);
        container.Bind<COrvaneInstantiator>().FromInstance(*Instantiator);
    }

    /// Builds a tree in the level and hands it to the framework.
    CObject& Build(const CJson& tree, const std::string& file = "list.yaml")
    {
        CObject& object = Loader.Instantiate(tree, *Level, nullptr, file);
        Instantiator->PostprocessNewInstance(object, nullptr);
        return object;
    }

    TestSupport::CLogCapture Errors;
    CBuiltInResources Resources;
    CEngineHost Host;
    // Serves nothing: the lists' views are copies of templates inside their own trees.
    TestSupport::CFakeBundles Bundles;
    CTemplateLoader Loader;
    CScene* Level = nullptr;
    COrvaneFramework* Framework = nullptr;
    std::unique_ptr<COrvaneInstantiator> Instantiator;
};

class CPooledViewTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CPooledViewTest() : CFrameSteps(Loop)
    {
        Journal = &Lines;
        CProbeView::Animate = false;
    }
    ~CPooledViewTest() override { Journal = nullptr; }

    CObject& Build(const std::string& yaml) { return World.Build(ParseYaml(yaml, "list.yaml")); }

    std::vector<std::string> Lines;
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CPooledViewWorld World{Loop, Scenes};
    TestSupport::CLogCapture& Errors = World.Errors;
};

} // namespace PooledViewTests
