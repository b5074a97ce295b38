#pragma once

// The armory's viewer scene as the game authors it, on a player model and the framework, with a bundle manager
// whose downloads the test finishes by hand.

#include "platform/app/FrameLoop.h"
#include "platform/app/Window.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/modes/bundles/BundleDownloadAnalytics.h"
#include "support/ContentFolder.h"
#include "support/FakeBundles.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"
#include "support/game/FakeBundleAnalytics.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ArmorySceneTests
{

using namespace Platform;
using namespace OrvaneEngine;
using namespace OrvaneEngine::OrvaneFramework;
using namespace Morvik;

/// The viewer scene from content/scenes/armory, with two rifles' armory templates: the Kestrel and a second one.
/// Owns the test's own subscriptions.
class CListener final : public CLifetimeOwner
{
};

class CArmorySceneTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CArmorySceneTest();
    ~CArmorySceneTest() override;

    /// Finishes the oldest bundle request still running, or fails it.
    void FinishRequest(bool fail = false);
    /// The loaded rifle in the armory tab's viewer, drawn into a picture of that size.
    void ShowLoadedRifle(int width, int height);
    /// Counts every signal of the class from now on.
    template <class T>
    int& Count()
    {
        auto counter = std::make_shared<int>(0);
        _counters.push_back(counter);
        World.Bus.Subscribe<T>(*_owner, [counter](const T&) { ++*counter; });
        return *counter;
    }
    CObject& Find(const std::string& path) const;
    template <class T>
    T& Get(const std::string& path) const
    {
        return Find(path).RequireComponent<T>();
    }
    /// The rifles under the viewer's holder.
    std::vector<CObject*> Models() const;

    /// A real drawing context, for the viewer's picture.
    CWindow Window{{.Title = "armory", .Headless = true, .Width = 540, .Height = 960, .VSync = false}};
    MorvikTest::CPlayerWorld World;
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{World.Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CGraphicsQuality Quality{Platform::EGraphicsQuality::Low};
    CRenderer Renderer{Window, Loop, Quality};
    CBuiltInResources Resources;
    CEngineHost Host{Loop, Resources};
    TestSupport::CFakeBundles Bundles;
    MorvikTest::CFakeBundleAnalytics Analytics;
    TestSupport::CFakeCts Cts;
    std::unique_ptr<COrvaneInstantiator> Instantiator;
    CScene* Level = nullptr;
    CObject* Root = nullptr;
    CUser* User = nullptr;
    TestSupport::CLogCapture Errors;
    TestSupport::CLogCapture Warnings{Platform::ELogSeverity::Warning};
    ServerData::EWeaponId Other = ServerData::EWeaponId::None;

private:
    std::unique_ptr<CListener> _owner = std::make_unique<CListener>();
    std::vector<std::shared_ptr<int>> _counters;
};

} // namespace ArmorySceneTests
