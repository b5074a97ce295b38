#pragma once

// The base scene's top bar and flying reward particles, made from their layouts, over a whole player model.

#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "platform/app/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"
#include "support/TemplateBundles.h"
#include "support/TemplateScenes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TopBarTests
{

using namespace Platform;
using namespace OrvaneEngine;
using namespace Morvik;

using GameTestSupport::CTestCtsProvider;

/// A scene holding the top bar and the reward particles of the base scene, on a frame loop without a window.
class CTopBarTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CTopBarTest();
    ~CTopBarTest() override;
    void TearDown() override { EXPECT_EQ(Errors.Lines(), std::vector<std::string>{}); }

    /// The scene: an event system and a canvas holding the layouts (paths under content/layouts), and extra
    /// children of the canvas (a YAML list).
    CScene& LoadScene(const std::vector<std::string>& layouts, const std::string& extraChildren = "");
    template <class T>
    T& Find() const
    {
        return RequireInScene<T>(*Scene);
    }
    CObject& Object(const std::string& path) const;
    template <class T>
    T& Resolve() const
    {
        return TestSupport::ResolveInScene<T>(*Scene);
    }
    /// Books a gain as the player model does, which then announces the rewards with their particle sources.
    void Gain(ServerData::EValueEntity id, int count, CRef<CObject> source = {});
    int Owned(ServerData::EValueEntity id) { return Player.Count(id); }

    MorvikTest::CPlayerWorld Player;
    CSceneManager Scenes;
    CFrameLoop Loop{Player.Scheduler, Scenes};
    CTweenRunner Tweens{Loop};
    CBuiltInResources Resources;
    CEngineHost Host{Loop, Resources};
    TestSupport::CTemplateBundles Bundles;
    CTestCtsProvider Cts;
    CUser* User = nullptr;
    CScene* Scene = nullptr;
    TestSupport::CLogCapture Errors;
    TestSupport::CFixtureBindings Installers;

private:
    TestSupport::CTemplateScenes _templates{Resources, Bundles};
};

} // namespace TopBarTests
