/*
 * Sets up the whole armory scene for its tests out of the content files, with two rifles whose
 * models come from bundles. The constructor works in a fixed order: the user and the rifle
 * templates, the resource configs that link to those templates, the contexts with their bindings,
 * and last the scene, which is made and handed to the instantiator. After that a test finishes
 * bundle requests by hand, sends the signals that bring the armory into view and looks up objects
 * or rifle models in the scene.
 */
#include "ArmorySceneTestSupport.h"

#include "data/weapons/WeaponsConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/ui/mainmenu/MainMenuHud.h"

#include <map>
#include <string>

namespace ArmorySceneTests
{

namespace
{
// A bare second rifle. Every key in the parts map needs a child at the path it names, so a part
// added to one list has to be added to the other.
const char* OtherArmoryYaml = R"(
name: OtherArmory
components:
  - type: CArmoryWeaponModel
    fields:
      partsMap:
        - {key: Body, value: Parts/Body}
        - {key: Barrel, value: Parts/Barrel}
        - {key: Ammo, value: Parts/Ammo}
        - {key: Stock, value: Parts/Stock}
        - {key: Scope, value: Parts/Scope}
        - {key: Magazine, value: Parts/Magazine}
children:
  - name: Parts
    children:
      - {name: Body, position: [0, 0, 0.1]}
      - {name: Barrel, position: [0, 0, 0.7]}
      - {name: Ammo, position: [0.1, -0.1, 0.2]}
      - {name: Stock, position: [0, 0, -0.3]}
      - {name: Scope, position: [0, 0.08, 0]}
      - {name: Magazine, position: [0, -0.1, 0.1]}
)";
/// A content file read once a test program: the files do not change while it runs.
const CJson& ReadOnce(const std::string& path)
{
    // References into a std::map stay valid as entries are added, so callers can hold a tree while
    // further files are read. A load that throws stores nothing, and the next call tries again.
    static std::map<std::string, CJson, std::less<>> read;
    auto found = read.find(path);
    if (found == read.end())
    {
        found = read.emplace(path, LoadYamlFile(path)).first;
    }
    return found->second;
}

} // namespace

CArmorySceneTest::CArmorySceneTest() : CFrameSteps(Loop)
{
    // No test reads the picture of a frame it steps: each draws the frame it reads by hand, which rasterises. So the
    // frames run every step of their drawing but the rasterising.
    Renderer.SetRasterising(false);
    User = &World.Start();
    const std::string content = TestSupport::ContentFolder();
    // Takes the folder by value and turns a template's name into a file: "armory/Rack" is read
    // from scenes/armory/Rack.yaml in the content folder.
    CTemplateLoader loader([content](std::string_view name) -> const CJson&
                           { return ReadOnce(content + "/scenes/" + std::string(name) + ".yaml"); });

    // The rifles' templates wait switched off in a scene of their own, as the bundle manager keeps them.
    CObject& templates = Scenes.Create("Templates").CreateObject("Templates");
    // Switched off before any template is put under it, so that none of them is ever active in the
    // scene.
    templates.SetActive(false);
    const auto addTemplate = [&](const std::string& path, const CJson& tree)
    { Bundles.Add(path, CTemplateLoader().Instantiate(tree, templates.Scene(), &templates, path)); };
    // The names given here must match those in the bundle links below, since that is how a rifle's
    // config finds its template.
    addTemplate("kestrel.json", ReadOnce(content + "/templates/weapons/made/Kar98/Armory.yaml"));
    addTemplate("kestrel_ammo.json", ReadOnce(content + "/templates/weapons/ammo/Mauser792.yaml"));
    addTemplate("other.json", ParseYaml(OtherArmoryYaml, "other.yaml"));

    const auto& weapons = World.Tables.Weapons;
    // A rifle of another rarity than the Kestrel's: a legendary one.
    Other = ServerData::EWeaponId::DragunovGolden;
    // The tests count on the two rifles differing in rarity. If the weapon tables change, it shows
    // here and not as a puzzling failure later on.
    EXPECT_EQ(weapons.GetWeaponConfig(Other).Rarity(), ServerData::EWeaponRarity::Legendary);
    CWeaponResourceConfig kestrel;
    kestrel.Id = ServerData::EWeaponId::Kar98;
    kestrel.ArmoryWeaponPrefab = CBundleLink(100002, "kestrel.json");
    const auto cartridge = std::make_shared<const CWeaponAmmoConfig>(CWeaponAmmoConfig{CBundleLink(100002, "kestrel_ammo.json")});
    kestrel.Ammo = cartridge;
    World.Resources.Weapons.Insert(kestrel.Id, kestrel);
    CWeaponResourceConfig other;
    other.Id = Other;
    // The number is built from the weapon's id: an id of 7 would give 100007.
    other.ArmoryWeaponPrefab = CBundleLink(100000 + static_cast<int>(Other), "other.json");
    other.Ammo = cartridge;
    World.Resources.Weapons.Insert(other.Id, other);

    Scenes.Persistent().CreateObject("ProjectContext").AddComponent<CProjectContext>();
    Level = &Scenes.Create("Armory");
    Level->CreateObject("SceneContext").AddComponent<CSceneContext>();
    auto& framework = COrvaneFrameworkInvoker::EnsureExistence();
    // Gives the contexts just added a frame to come up before the container is fetched and filled.
    Frames(1);
    auto& container = Level->FindRoot("SceneContext")->RequireComponent<CSceneContext>().Container();
    // The instantiator works with the same container it is then bound into, so objects in the
    // scene can ask for it as well.
    Instantiator = std::make_unique<COrvaneInstantiator>(framework, Bundles, container);
    container.Bind<COrvaneInstantiator>().FromInstance(*Instantiator);
    container.Bind<IEventBus>().FromInstance(World.Bus);
    container.Bind<ICtsProvider>().FromInstance(Cts);
    container.Bind<IBundleManager>().FromInstance(Bundles);
    container.Bind<IBundleAnalytics>().FromInstance(Analytics);
    container.Bind<CUser>().FromInstance(*User);
    container.Bind<ServerData::CWeaponsConfig>().FromInstance(World.Tables.Weapons);
    container.Bind<CRenderer>().FromInstance(Renderer);
    container.Bind<CGraphicsQuality>().FromInstance(Quality);

    Root = &loader.Instantiate(ReadOnce(content + "/scenes/armory/Armory.yaml"), *Level, nullptr, "Armory.yaml");
    // Runs only after all the bindings above, so that what the scene's components ask for is
    // already in the container.
    Instantiator->PostprocessNewInstance(*Root, nullptr);
    Frames(1);
}

CArmorySceneTest::~CArmorySceneTest()
{
    // Let go of in the destructor's body, while the members of this class still exist.
    _owner.reset();
}

void CArmorySceneTest::ShowLoadedRifle(int width, int height)
{
    // A bundle request has to be running when this is called. The rifle is loaded first, and the
    // signals then open the tab, show its content, give the size of the view and start the tab's
    // animation.
    FinishRequest();
    World.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    World.Bus.Send(CArmoryContentVisibleChangedSignal(true));
    World.Bus.Send(CArmorySceneRendererSizeChangedSignal(width, height));
    World.Bus.Send(CMainMenuTabAnimationStartSignal());
}

void CArmorySceneTest::FinishRequest(bool fail)
{
    // Ends only the first request that is still running; with two of them pending it takes two
    // calls.
    for (auto& request : Bundles.LoadRequests)
    {
        if (!request->IsDone())
        {
            if (fail)
            {
                request->SetError(EBundleError::ConnectionError);
            }
            else
            {
                request->SetAsCompleted();
            }
            // The frames let the scene react to the result and may add new requests to the list
            // being walked, so the function returns straight after them and does not go on with
            // the loop.
            Frames(2);
            return;
        }
    }
    FAIL() << "no bundle request is running";
}

CObject& CArmorySceneTest::Find(const std::string& path) const
{
    CObject* object = Root->FindPath(path);
    if (!object)
    {
        // Throwing lets callers use the result as a reference without a check, and the test fails
        // with the missing path in its message.
        throw std::runtime_error("no " + path + " in the armory scene");
    }
    return *object;
}

std::vector<CObject*> CArmorySceneTest::Models() const
{
    std::vector<CObject*> models;
    for (CObject* child : Find("Weapon/Holder").Children())
    {
        // A model that has been destroyed can still be listed under the holder, so only the live
        // ones are counted.
        if (!child->IsDestroyed())
        {
            models.push_back(child);
        }
    }
    return models;
}

} // namespace ArmorySceneTests
