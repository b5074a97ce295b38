/*
 * Checks two kinds of singleton: components living in a scene and assets loaded from a path, both
 * found at the first access. For a component, Instance() adopts one already in the scenes, or else
 * makes one on an empty object or from a named template. The destroyed flag is static to each
 * class and would carry over from test to test, so the fixture clears it. Two log captures show
 * what the search reports.
 */
#include "engine/configs/Singleton.h"

#include "platform/core/tasks/Scheduler.h"
#include "engine/configs/ScriptableSingleton.h"
#include "support/HostedLoop.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace SingletonTests
{

using namespace OrvaneEngine;
using namespace Platform;

/// Counts what the singleton machinery calls on it.
template <class Self>
class CCountingSingleton : public CSingleton<Self>
{
public:
    // These counters tell whether set-up ran once for an instance or again on a later access.
    int Inits = 0;
    int Creations = 0;

protected:
    void Init() override { ++Inits; }
    void OnInstanceCreated() override { ++Creations; }
};

class CAudioSingleton final : public CCountingSingleton<CAudioSingleton>
{
};
REGISTER_COMPONENT(CAudioSingleton);

class CHudSingleton final : public CCountingSingleton<CHudSingleton>
{
public:
    // With this attribute the instance is copied from the template at Hud and lives in the
    // persistent scene. A class without one gets an empty object in the active scene.
    static constexpr CSingletonAttribute SingletonAttribute{"Hud", true};
};
REGISTER_COMPONENT(CHudSingleton);

struct SVersionConfig
{
    // The backslash is accepted on loading: the test registers the asset under a path with forward
    // slashes only.
    static constexpr CAssetPathAttribute AssetPath{"Configs", "Version\\Config"};
    std::string Version;
};

class CSingletonTest : public testing::Test
{
protected:
    // The captures are declared first so that they outlive the engine, and the scheduler comes
    // before the engine that is built on it.
    TestSupport::CLogCapture Warnings{ELogSeverity::Warning};
    TestSupport::CLogCapture Errors;
    CScheduler Scheduler;
    TestSupport::CHostedLoop Engine{Scheduler};

    ~CSingletonTest() override
    {
        // Quitting sets this flag, and while it is set Instance() gives nothing, which would spoil
        // a later test.
        CAudioSingleton::SetDestroyed(false);
        CHudSingleton::SetDestroyed(false);
    }

private:
};

TEST_F(CSingletonTest, AnExistingInactiveInstanceIsAdoptedAndActivatedAndSecondOnesAreDestroyedWithOneWarning)
{
    auto& level = Engine.Scenes.Create("Level");
    auto& first = level.CreateObject("First");
    // The search has to look at inactive objects too, or it would pass this one over.
    first.SetActive(false);
    auto& adopted = first.AddComponent<CAudioSingleton>();
    auto& second = level.CreateObject("Second");
    second.AddComponent<CAudioSingleton>();
    EXPECT_EQ(CAudioSingleton::Instance().Get(), &adopted);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(Warnings.Lines().size(), 1u);
    EXPECT_EQ(adopted.Inits, 1);
    EXPECT_EQ(adopted.Creations, 1);
    EXPECT_TRUE(CAudioSingleton::IsInitialized());
    EXPECT_EQ(CAudioSingleton::Instance().Get(), &adopted);
    EXPECT_EQ(adopted.Inits, 1);
}

TEST_F(CSingletonTest, WithoutAnAttributeAnEmptyObjectIsMadeAndALaterDuplicateIsDestroyedWhenItWakes)
{
    Engine.Scenes.Create("Level");
    auto made = CAudioSingleton::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(&made->Scene(), Engine.Scenes.ActiveScene());
    EXPECT_EQ(made->Inits, 1);
    auto& duplicate = Engine.Scenes.ActiveScene()->CreateObject("Duplicate");
    // The object is active, so the component wakes while it is being added, and the duplicate is
    // already destroyed when AddComponent returns. The report is a log line, not an exception.
    duplicate.AddComponent<CAudioSingleton>();
    EXPECT_TRUE(duplicate.IsDestroyed());
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("Duplicate singleton"), std::string::npos);
    // The duplicate's end let the instance go as well, so the next access looks again and adopts the survivor.
    EXPECT_FALSE(CAudioSingleton::Instantiated());
    EXPECT_EQ(CAudioSingleton::Instance().Get(), made.Get());
}

TEST_F(CSingletonTest, ANamedTemplateIsCopiedAndKeptAcrossLoadsAndAMissingOneIsLookedForAgain)
{
    auto& level = Engine.Scenes.Create("Level");
    // A miss is not remembered: this access and the next each search again and log their own
    // error. The handle is empty, and using it throws.
    EXPECT_FALSE(CHudSingleton::Instance());
    EXPECT_THROW(CHudSingleton::Instance()->Object(), CReferenceError);
    EXPECT_EQ(Errors.Lines(), (std::vector<std::string>{"No template at path Hud", "No template at path Hud"}));
    // The child marks the template, so a true copy can be told from an empty object.
    Engine.Resources.AddTemplate("Hud").CreateChild("Bar");
    auto hud = CHudSingleton::Instance();
    ASSERT_TRUE(hud);
    EXPECT_EQ(&hud->Scene(), &Engine.Scenes.Persistent());
    EXPECT_NE(hud->Object().FindChild("Bar"), nullptr);
    Engine.Scenes.Unload(level);
    EXPECT_TRUE(hud);
}

TEST_F(CSingletonTest, AfterTheApplicationQuitsNoInstanceIsMade)
{
    Engine.Scenes.Create("Level");
    auto made = CAudioSingleton::Instance();
    // Quit sets the flag while the object itself is still alive, as the Destroy call below relies
    // on.
    Engine.Loop.Quit();
    EXPECT_TRUE(CAudioSingleton::Destroyed());
    EXPECT_FALSE(CAudioSingleton::Instance());
    made->Object().Destroy();
    EXPECT_FALSE(CAudioSingleton::Instance());
    // The one instance was destroyed and the refused accesses made no other, so the scene has no
    // root left.
    EXPECT_EQ(Engine.Scenes.ActiveScene()->RootCount(), 0u);
}

TEST_F(CSingletonTest, AnAssetSingletonLoadsFromItsPathAndLooksAgainWhileItIsMissing)
{
    // The failed load leaves the class uninitialized, which lets the access after AddAsset
    // succeed.
    EXPECT_EQ(CScriptableSingleton<SVersionConfig>::Instance(), nullptr);
    EXPECT_FALSE(CScriptableSingleton<SVersionConfig>::Inited());
    EXPECT_FALSE(CScriptableSingleton<SVersionConfig>::Exists());
    Engine.Resources.AddAsset("Configs/Version/Config", std::make_shared<SVersionConfig>(SVersionConfig{"1.4"}));
    auto loaded = CScriptableSingleton<SVersionConfig>::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Version, "1.4");
    EXPECT_TRUE(CScriptableSingleton<SVersionConfig>::Inited());
    // The file name is the asset name plus its extension, and the engine path puts Resources and
    // the folder in front. Neither changes the backslash.
    EXPECT_EQ(CScriptableSingleton<SVersionConfig>::FullFileName(), "Version\\Config.asset");
    EXPECT_EQ(CScriptableSingleton<SVersionConfig>::FullEnginePath(), "Resources/Configs/Version\\Config.asset");
    EXPECT_EQ(CScriptableSingleton<SVersionConfig>::ResourcesFilePath(), "Configs");
}

} // namespace SingletonTests
