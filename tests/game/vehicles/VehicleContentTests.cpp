/*
 * Checks the vehicle templates and animation files under the content folder against what the
 * vehicle code needs from them. A test that needs a model fills the resource configs, looks up the
 * model link by vehicle id and has the fixture build the linked template into its scene; it then
 * compares world positions, collider boxes and part flags of the built objects. The animation
 * checks go through an animation library opened on the same content folder. The configs must be
 * filled before a link is looked up, and whatever is built stays in the scene until the fixture is
 * destroyed.
 */
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "engine/bundles/BundleLink.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/vehicles/drones/KeyDroneModel.h"
#include "game/vehicles/tank/TankModel.h"
#include "game/vehicles/transport/TransportModel.h"
#include "game/vehicles/transport/TransportPart.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace Morvik;
using Platform::CJson;

namespace
{

// gtest makes a new fixture for each test, so neither scene objects nor cached includes pass from
// one test to the next. Within a test all loads share one scene, and several vehicles may stand in
// it at once.
class CVehicleContentTest : public testing::Test
{
protected:
    // A destructor's body runs before any member is destroyed, so the objects are torn down while
    // the scene and the include cache are still whole.
    ~CVehicleContentTest() override { Scene.DestroyAll(); }

    /// The template a bundle link names, from its source and with its includes.
    CTransportModel& Load(const OrvaneEngine::CBundleLink& link) { return LoadObject(link).RequireComponent<CTransportModel>(); }

    // Maps the link to a source file, parses that file and instantiates it in Scene. The reference
    // points at an object in the scene, so it must not be used once the scene has been cleared.
    Platform::CObject& LoadObject(const OrvaneEngine::CBundleLink& link)
    {
        // The last five characters are swapped for ".yaml", so the asset path has to end in an
        // extension of five characters with its dot: "a/truck.json" becomes "a/truck.yaml". A path
        // shorter than five characters would wrap the start position round and make replace throw
        // std::out_of_range.
        std::string source = link.AssetPath();
        source.replace(source.size() - 5, 5, ".yaml");
        // The callback returns a reference into Includes. std::map does not move its nodes on
        // insertion, so an include handed out earlier stays valid while a later one is added; a
        // container that relocates its elements would break this.
        Platform::CTemplateLoader loader(
            [this](std::string_view name) -> const CJson&
            {
                auto found = Includes.find(std::string(name));
                if (found == Includes.end())
                {
                    // Include names are relative to the templates folder and carry no extension,
                    // so "parts/wheel" is read from templates/parts/wheel.yaml. The link's own
                    // path, by contrast, starts at the content root.
                    const auto path = std::filesystem::path(Content) / "templates" / (std::string(name) + ".yaml");
                    found = Includes.emplace(std::string(name), Platform::LoadYamlFile(path.string())).first;
                }
                return found->second;
            });
        return loader.Instantiate(Platform::LoadYamlFile((std::filesystem::path(Content) / source).string()), Scene, nullptr, source);
    }

    std::string Content = TestSupport::ContentFolder();
    Platform::CScene Scene{"Vehicles"};
    // Parsed include files by include name, so that a file used by several templates is read once
    // per test.
    std::map<std::string, CJson> Includes;
};

// The configs are walked rather than listed, so a new crewed vehicle is checked as soon as it has
// a model; the expected count at the end then has to be raised with it.
TEST_F(CVehicleContentTest, EveryCrewSitsInItsBlastAndEveryWayOutEndsOnTheGroundOrTheRope)
{
    CResourceConfigs configs;
    FillSceneResourceConfigs(configs);
    int models = 0;
    for (const auto& [id, config] : configs.VehicleModels)
    {
        // Drones and tanks carry no crew.
        if (!config.ModelLink.IsObjectAssigned() || id == ServerData::EVehicleId::Drone || id == ServerData::EVehicleId::KeyDrone ||
            id == ServerData::EVehicleId::Tank)
        {
            continue;
        }
        ++models;
        CTransportModel& model = Load(config.ModelLink);
        const Platform::vec3 centre = model.Transform().Position();
        const std::string name(Platform::EnumName(id));
        // Distances are taken in world space from the model's own origin. A seat further out than
        // the explosion radius would leave its occupant outside a blast centred there.
        EXPECT_LE(glm::distance(model.DriverTransform().Transform().Position(), centre), model.RadiusExplosion()) << name;
        // An empty path would let the loop below pass without looking at a single seat, so this
        // check ends the test at once.
        ASSERT_FALSE(model.CrewDisembarkPath().empty()) << name;
        const bool ropes = dynamic_cast<CHelicopterModel*>(&model) != nullptr;
        for (const CTransportModelCrew& group : model.CrewDisembarkPath())
        {
            for (const auto& seat : group.PassengerPositions())
            {
                EXPECT_LE(glm::distance(seat->Transform().Position(), centre), model.RadiusExplosion()) << name << " " << seat->Name();
            }
            // back() on an empty vector is undefined behaviour, so the test has to stop here
            // rather than record a failure and go on.
            ASSERT_FALSE(group.DisembarkPath().empty()) << name;
            // On the ground the way out ends at the wheels' level; a helicopter's ends at the door its rope hangs from.
            const float landing = group.DisembarkPath().back()->Transform().Position().y;
            if (!ropes)
            {
                EXPECT_LE(landing, 0.45f) << name;
            }
        }
        if (auto* helicopter = dynamic_cast<CHelicopterModel*>(&model))
        {
            EXPECT_FALSE(helicopter->FallRigidBodies().empty());
        }
    }
    // Vehicles without a model are skipped silently above, so a config that loses its link shows
    // up only in this count. It also proves that the loop did check something.
    EXPECT_EQ(models, 5);
}

// Sorts the parts of each crewed vehicle by whether bullets can hit them, then finds which parts
// enclose a point above the driver's seat and whether each part that takes bullets can be reached
// past those that do not.
TEST_F(CVehicleContentTest, AShotAtADriverMeetsPartsThatTakeNoBulletsAndAPartInSightBlowsTheVehicleUp)
{
    CResourceConfigs configs;
    FillSceneResourceConfigs(configs);
    // The name lists are compared as whole vectors, so they must hold each expected part in the
    // order in which Parts() yields them; a missing, extra or reordered name fails.
    struct SKind
    {
        ServerData::EVehicleId Id;
        std::vector<std::string> AroundDriver;
        std::vector<std::string> TakeBullets;
    };
    const SKind kinds[] = {
        {ServerData::EVehicleId::MilitaryTruck, {"Cab"}, {"Drums"}},
        // Its bed is its load.
        {ServerData::EVehicleId::MilitaryTruck_Explosive, {"Cab"}, {"Body", "Drums"}},
        {ServerData::EVehicleId::Humvee, {"Body"}, {"Engine"}},
        {ServerData::EVehicleId::Boat, {"Body"}, {"Outboard"}},
        {ServerData::EVehicleId::MilitaryHelicopter, {"Body"}, {"Engine", "Boom"}},
    };
    for (const SKind& kind : kinds)
    {
        CTransportModel& model = Load(configs.VehicleModels.Find(kind.Id)->ModelLink);
        const std::string name(Platform::EnumName(kind.Id));
        const Platform::vec3 driver = model.DriverTransform().Transform().Position() + Platform::vec3(0, 0.9f, 0);
        // All parts of a vehicle share one hit id, so the first one a bullet meets decides whether the shot counts:
        // the driver sits wholly inside parts that take only blasts, so a shot at him makes a one-hit-point vehicle
        // stop, fight or crash as its kind does after a driver hit, rather than blow up with its crew.
        std::vector<std::string> around;
        std::vector<std::string> soft;
        std::vector<const Platform::CBoxCollider*> hard;
        for (CTransportPart* part : model.Parts())
        {
            const auto& collider = part->Object().RequireComponent<Platform::CBoxCollider>();
            // A distance of about zero to the collider's closest point means that the driver's
            // point lies in or on the box. The 0.001 absorbs float rounding.
            if (glm::distance(collider.ClosestPoint(driver), driver) < 0.001f)
            {
                around.push_back(part->Object().Name());
                EXPECT_FALSE(part->BulletCanHit()) << name << " " << part->Object().Name();
            }
            if (part->BulletCanHit())
            {
                soft.push_back(part->Object().Name());
            }
            else
            {
                hard.push_back(&collider);
            }
        }
        EXPECT_EQ(around, kind.AroundDriver) << name;
        EXPECT_EQ(soft, kind.TakeBullets) << name;
        // A part that takes bullets shows at least one face clear of the parts that do not, so a shot can reach it.
        for (CTransportPart* part : model.Parts())
        {
            if (!part->BulletCanHit())
            {
                continue;
            }
            // Extents serve as half sizes: a box centred at x 2 with an extent of 0.5 has its two
            // x faces at 1.5 and 2.5.
            const Platform::SBounds bounds = part->Object().RequireComponent<Platform::CBoxCollider>().WorldBounds();
            const Platform::vec3 middle = bounds.Center;
            const Platform::vec3 half = bounds.Extents;
            bool exposed = false;
            // Tries the middle of each of the six faces and needs only one to be clear. A face is
            // clear when every part that takes no bullets is more than 0.05 from its middle, and
            // with no such parts all_of is true at once.
            for (int axis = 0; axis < 3; ++axis)
            {
                for (const float side : {-1.0f, 1.0f})
                {
                    Platform::vec3 face = middle;
                    face[axis] += side * half[axis];
                    exposed = exposed || std::ranges::all_of(hard, [&](const Platform::CBoxCollider* other)
                                                             { return glm::distance(other->ClosestPoint(face), face) > 0.05f; });
                }
            }
            EXPECT_TRUE(exposed) << name << " " << part->Object().Name();
        }
    }
}

// Both drones are built into the same scene, each through LoadObject, because the test asks for
// the drones' own component types instead of the one Load requires.
TEST_F(CVehicleContentTest, BothDronesHaveTheirModelsAndTheKeyChestHangsClearOfTheDronesBody)
{
    CResourceConfigs configs;
    FillSceneResourceConfigs(configs);
    auto& drone = LoadObject(configs.VehicleModels.Find(ServerData::EVehicleId::Drone)->ModelLink).RequireComponent<CDroneModel>();
    EXPECT_FALSE(drone.PhysicsCollider().IsTrigger());
    EXPECT_GT(drone.PopUpDamageTransform().Transform().Position().y, drone.DronePart().Transform().Position().y);
    auto& keyDrone = LoadObject(configs.VehicleModels.Find(ServerData::EVehicleId::KeyDrone)->ModelLink).RequireComponent<CKeyDroneModel>();
    EXPECT_TRUE(keyDrone.IsChestAttached());
    EXPECT_FALSE(keyDrone.MarkerParticleSystems().empty());
    // The chest's box and the drone's solid box must not touch, or the two would not fall apart freely.
    const auto& body = dynamic_cast<const Platform::CBoxCollider&>(keyDrone.PhysicsCollider());
    const auto* chest = keyDrone.BoxPart().Object().GetComponent<Platform::CBoxCollider>();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->IsTrigger()) << "a carried chest only takes bullets";
    const float bodyScale = body.Transform().LossyScale().y;
    const float chestScale = chest->Transform().LossyScale().y;
    // World height of the box's underside: the origin plus the local offset times the scale. At
    // height 10 with centre 0.5, size 2 and scale 2 this gives 10 + (0.5 - 1) * 2 = 9. Rotation is
    // not taken in, so the sums hold only while both boxes stand upright.
    const float bodyBottom = body.Transform().Position().y + (body.Center().y - body.Size().y / 2) * bodyScale;
    const float chestTop = chest->Transform().Position().y + (chest->Center().y + chest->Size().y / 2) * chestScale;
    EXPECT_LT(chestTop, bodyBottom);
}

// One tank faces the three players in turn and is not reset between them, so the second and third
// turns start from wherever the previous one stopped.
TEST_F(CVehicleContentTest, TheTanksMuzzleConvergesOnThePlayerItsDrumsAloneTakeBulletsAndItsGraphHasTheTanksParameters)
{
    CResourceConfigs configs;
    FillSceneResourceConfigs(configs);
    auto& tank = LoadObject(configs.VehicleModels.Find(ServerData::EVehicleId::Tank)->ModelLink).RequireComponent<CTankModel>();
    // Players stand on roofs and rises a long way off, to either side and behind the tank as well.
    for (const Platform::vec3 player : {Platform::vec3(30, 16, 140), Platform::vec3(-90, 25, -60), Platform::vec3(0, 8, -40)})
    {
        float seconds = 0;
        // Steps the turret at 60 ticks per simulated second until it can shoot. The 30 second cap
        // turns a turret that never gets there into a failed check instead of an endless loop; a
        // player already in its sights costs 0 seconds.
        for (; seconds < 30 && !tank.CanShoot(player); seconds += 1.0f / 60)
        {
            tank.RotateTowards(player, 1.0f / 60);
        }
        EXPECT_TRUE(tank.CanShoot(player)) << player.x << "," << player.y << "," << player.z;
        EXPECT_LT(seconds, 12) << "the turret turns fast enough to fight";
    }
    std::vector<std::string> soft;
    for (CTransportPart* part : tank.Parts())
    {
        if (part->BulletCanHit())
        {
            soft.push_back(part->Object().Name());
        }
    }
    EXPECT_EQ(soft, (std::vector<std::string>{"FuelDrums", "FuelTankL", "FuelTankR"}));
    EXPECT_EQ(tank.DestructionEffect(), EVfxId::ExplosionTank);

    Platform::CAnimationLibrary library((std::filesystem::path(Content) / "animation").string());
    const auto graph = library.Graph("vehicles/tank");
    ASSERT_TRUE(graph);
    for (const char* parameter : {"AnimationSpeed", "FireDirection", "Forward", "Backward", "Left", "Right", "Fire"})
    {
        // Index 0 is a valid find, so the check is for at least 0 and not for a non-zero value.
        EXPECT_GE(graph->FindParameter(Platform::CAnimator::StringToHash(parameter)), 0) << parameter;
    }
}

// Ties the animation content to the names in CTransportAnimator: the clip must carry the end event
// and the graph the fall trigger. As both names come from the class, renaming them there fails
// here until the content follows.
TEST_F(CVehicleContentTest, TheHelicoptersFallSaysWhenItIsOver)
{
    Platform::CAnimationLibrary library((std::filesystem::path(Content) / "animation").string());
    const auto clip = library.Clip("vehicles/helicopter_fall");
    ASSERT_TRUE(clip);
    bool ends = false;
    for (const Platform::SClipEvent& event : clip->Events())
    {
        // Only the name counts; the event may stand anywhere in the list and at any time in the
        // clip.
        ends = ends || event.Name == CTransportAnimator::AnimationEndEvent;
    }
    EXPECT_TRUE(ends);
    const auto graph = library.Graph("vehicles/helicopter");
    ASSERT_TRUE(graph);
    EXPECT_GE(graph->FindParameter(Platform::CAnimator::StringToHash(CTransportAnimator::FallTrigger)), 0);
}

} // namespace
