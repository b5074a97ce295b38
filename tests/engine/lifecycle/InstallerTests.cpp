/*
 * Checks how installers feed containers and how the framework comes into being through them. The
 * same installer class sits on the project context and on a scene context, and the name each one
 * binds shows which container answered a lookup.
 */
#include "LifecycleFixture.h"

namespace LifecycleTests
{

/// Which container bound it, to tell a parent's binding from a child's.
struct SWhere
{
    std::string Name;
};

/// Binds an SWhere naming its context, and exposes what its container resolves from the parent.
class CWhereInstaller final : public CBaseDiInstaller
{
public:
    void InstallBindings() override
    {
        // The name is copied into the factory when the bindings are installed, so Name must be set
        // before the frame in which the context starts.
        Container().Bind<SWhere>().FromFactory([name = Name](CContainer&) { return std::make_unique<SWhere>(SWhere{name}); });
        BindAndInjectNonComponent(Child);
    }
    std::string Name;
    /// A plain framework component the installer holds: bound, injected and processed like any other.
    CPlainChild Child;
};

TEST_F(CLifecycleTest, AnInstallerBindsPlainObjectsThatGoThroughTheLifecycleAndResolvesFromItsParentOnly)
{
    auto& project = MakeProjectContext();
    project.Object().AddComponent<CWhereInstaller>().Name = "project";
    auto& scene = MakeScene("Level", true);
    auto& installer = scene.FindRoot("SceneContext")->AddComponent<CWhereInstaller>();
    installer.Name = "scene";
    installer.Child.Tag = "held";
    StartFramework();
    EXPECT_EQ(Journal.Starting("held:"), (std::vector<std::string>{"held:construct", "held:initialize", "held:tick"}));
    EXPECT_EQ(installer.Container().Resolve<SWhere>().Name, "scene");
    // Skips the scene's own binding of the same type, which the line above finds, and answers from
    // the container one level up.
    EXPECT_EQ(installer.ResolveFromParent<SWhere>().Name, "project");
    // The held object is bound in place: resolving it gives the installer's own member, not a
    // copy.
    EXPECT_EQ(&installer.Container().Resolve<CPlainChild>(), &installer.Child);
    auto& projectInstaller = project.Object().RequireComponent<CWhereInstaller>();
    try
    {
        // The project container binds SWhere itself, yet this must throw, because its own bindings
        // do not count in a parent lookup.
        projectInstaller.ResolveFromParent<SWhere>();
        FAIL() << "the project container has no parent";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "Type " + TypeName<SWhere>() + " not found in parent containers.");
    }
}

TEST_F(CLifecycleTest, TheFirstInstallerToStartCreatesTheFrameworkAndLaterOnesFindIt)
{
    MakeProjectContext();
    auto& scene = MakeScene("Boot", true);
    AddProbe(scene.CreateObject("P"), "p");
    scene.CreateObject("Second").AddComponent<CJournalInstaller>().Journal = &Journal;
    // EnsureExistence is not called by this test, so the framework has to come from the components
    // that start in this frame. Two journal installers are in the scene, and still one persistent
    // root carries a framework.
    Frame();
    auto roots = Engine.Scenes.Persistent().Roots();
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(), [](CObject* root) { return root->GetComponent<COrvaneFramework>() != nullptr; }),
              1);
    Frame();
    EXPECT_EQ(Journal.Count("p:initialize"), 1);
}

} // namespace LifecycleTests
