/*
 * Checks the helpers that switch and look up components, and a reference type that stores a
 * component but hands it out as an interface. The small classes below are the cases: a component
 * with the interface, one without it, and an implementation that is no component. The last two
 * tests differ in where the reference comes from, first code and then authored content, and show
 * when a wrong target is reported in each case.
 */
#include "platform/content/Template.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/utils/EngineObjectExtensions.h"
#include "engine/utils/InterfaceReference.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine;

namespace
{

class IDamageable
{
public:
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};

// Counts the enable and disable hooks, so a redundant switch shows up as an extra count.
class CCounting final : public Platform::CComponent
{
public:
    int Enables = 0;
    int Disables = 0;

protected:
    void OnEnable() override { ++Enables; }
    void OnDisable() override { ++Disables; }
};

class CTarget final : public Platform::CComponent, public IDamageable
{
public:
    int Health() const override { return 40; }
};

// Has the interface but is no component, which is what SetValue must refuse.
class CLoose final : public IDamageable
{
public:
    int Health() const override { return 1; }
};

} // namespace

namespace EngineObjectTests
{

/// Points at whatever can take damage; the content names a component.
class CAimer final : public Platform::CComponent
{
public:
    // Content names this field "target", without the underscore.
    InterfaceReference<IDamageable> _target;
    AUTHORED_FIELDS(CAimer, _target)
};
// Registered because the content below names these types as strings.
REGISTER_COMPONENT(CAimer);
REGISTER_COMPONENT(CTarget);
REGISTER_COMPONENT(CCounting);

} // namespace EngineObjectTests

namespace
{

class CEngineObjectTest : public testing::Test
{
protected:
    Platform::CSceneManager Scenes;
    Platform::CScene& Scene = Scenes.Create("Test");
};

} // namespace

TEST_F(CEngineObjectTest, ActivationChangesOnlyWhenTheStateDiffers)
{
    auto& object = Scene.CreateObject("Crate");
    auto& counting = object.AddComponent<CCounting>();
    object.SetActive(true);
    // Taken after the object is active, so that whatever adding the component did is not counted.
    int enables = counting.Enables;
    CEngineObjectExtensions::SetActiveBehaviour(counting, true);
    EXPECT_EQ(counting.Enables, enables);
    CEngineObjectExtensions::SetActiveBehaviour(counting, false);
    CEngineObjectExtensions::SetActiveBehaviour(counting, false);
    EXPECT_FALSE(counting.IsEnabled());
    CEngineObjectExtensions::SetActiveObject(object, false);
    EXPECT_FALSE(object.ActiveSelf());
    CEngineObjectExtensions::SetActiveObject(object, true);
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(CEngineObjectTest, LookupsFindOrCreate)
{
    auto& object = Scene.CreateObject("Crate");
    auto& first = CEngineObjectExtensions::GetOrCreateComponent<CCounting>(object);
    // The lookup also starts from a component and searches that component's object, so it finds
    // the first one instead of adding another.
    EXPECT_EQ(&CEngineObjectExtensions::GetOrCreateComponent<CCounting>(first), &first);
    EXPECT_EQ(object.GetComponents<CCounting>().size(), 1u);
    EXPECT_EQ(CEngineObjectExtensions::GetComponentNoAlloc<CTarget>(first), nullptr);
    auto& target = object.AddComponent<CTarget>();
    EXPECT_EQ(CEngineObjectExtensions::GetComponentNoAlloc<CTarget>(first), &target);
    std::vector<Platform::CComponent*> list;
    // Returns the first match and also fills the caller's list with both components of the object.
    EXPECT_EQ(CEngineObjectExtensions::GetComponentNoAlloc<Platform::CComponent>(object, list), &first);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(CEngineObjectTest, InterfaceReferenceChecksItsObject)
{
    auto& object = Scene.CreateObject("Target");
    auto& target = object.AddComponent<CTarget>();
    auto& counting = object.AddComponent<CCounting>();

    InterfaceReference<IDamageable> reference;
    EXPECT_FALSE(reference.HasValue());
    EXPECT_EQ(reference.Value(), nullptr);
    reference.SetValue(&target);
    EXPECT_TRUE(reference.HasValue());
    EXPECT_EQ(reference.Value()->Health(), 40);
    IDamageable* asPointer = reference;
    EXPECT_EQ(asPointer, &target);

    CLoose loose;
    try
    {
        // SetValue refuses an object that is no component with an exception, whereas the
        // constructor further down accepts the same pointer quietly and ends up without a value.
        reference.SetValue(&loose);
        ADD_FAILURE();
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("needs to be of type Platform::CComponent"), std::string::npos) << error.what();
    }
    EXPECT_EQ(InterfaceReference<IDamageable>(&loose).HasValue(), false);

    // Built from a plain component pointer, the reference cannot check the interface at compile
    // time. The mismatch surfaces as a logic_error when Value is called.
    InterfaceReference<IDamageable> wrong{static_cast<Platform::CComponent*>(&counting)};
    try
    {
        (void)wrong.Value();
        ADD_FAILURE();
    }
    catch (const std::logic_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("needs to implement interface TInterface"), std::string::npos) << error.what();
    }

    reference.SetValue(nullptr);
    EXPECT_FALSE(reference.HasValue());

    reference.SetValue(&target);
    // Destroying the object leaves the stored reference set but with nothing alive behind it.
    // HasValue and Value therefore report nothing, while UnderlyingValue still says it was
    // assigned.
    object.Destroy();
    EXPECT_FALSE(reference.HasValue());
    EXPECT_EQ(reference.Value(), nullptr);
    EXPECT_TRUE(reference.UnderlyingValue().IsSet());
}

TEST_F(CEngineObjectTest, InterfaceReferencesAreAuthoredAsComponentReferences)
{
    Platform::CTemplateLoader loader;
    // "Dummy#CTarget" names the child object before the # and the component type on it after.
    auto authored = Platform::CJson::Parse(R"({"name": "Turret", "components": [{"type": "CAimer", "fields": {"target": "Dummy#CTarget"}}],
        "children": [{"name": "Dummy", "components": [{"type": "CTarget"}, {"type": "CCounting"}]}]})");
    Platform::CObject& turret = loader.Instantiate(authored, Scene);
    auto& aimer = turret.RequireComponent<EngineObjectTests::CAimer>();
    ASSERT_TRUE(aimer._target.HasValue());
    EXPECT_EQ(aimer._target.Value()->Health(), 40);

    Platform::CObject& copy = Platform::CloneObject(turret, nullptr, Scene);
    // The copy must aim at its own Dummy; a reference copied as it stands would still point into
    // the original turret.
    EXPECT_EQ(copy.RequireComponent<EngineObjectTests::CAimer>()._target.Value(), copy.FindPath("Dummy")->GetComponent<CTarget>());

    // Dummy now carries only CCounting, which lacks the interface. Authored content fails while it
    // is loaded, not when Value is first called.
    auto wrong = Platform::CJson::Parse(R"({"name": "Turret", "components": [{"type": "CAimer", "fields": {"target": "Dummy#CCounting"}}],
        "children": [{"name": "Dummy", "components": [{"type": "CCounting"}]}]})");
    try
    {
        loader.Instantiate(wrong, Scene);
        ADD_FAILURE();
    }
    catch (const Platform::CContentError& error)
    {
        EXPECT_NE(std::string(error.what()).find("needs to implement interface"), std::string::npos) << error.what();
    }
}
