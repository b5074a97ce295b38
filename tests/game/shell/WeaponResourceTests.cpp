/*
 * Checks the weapon resource configs against the baked content they point to, and the display name
 * made from a config. The fixture fills the configs and reads the bundle index; tests then follow
 * a config's link through the index to a stored tree and instantiate it in the fixture's scene, or
 * look its icons and names up in the atlases and texts. Box checks read the bounds recorded in
 * model files instead of rendering anything. The content has to be baked before these tests run,
 * since they read it from disk.
 */
#include "platform/content/Template.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/Event.h"
#include "engine/translation/ITranslation.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/gun/GunProvider.h"
#include "game/ui/armory/scene/ArmoryAmmoModel.h"
#include "game/ui/armory/scene/ArmoryWeaponModel.h"
#include "support/ContentFolder.h"

#include <glm/gtx/string_cast.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace
{

using namespace Morvik;
using ServerData::EWeaponId;
using ServerData::EWeaponPartType;

/// Every weapon's resource config against the content the build baked for it: the bundles its links name, the
/// trees in them as the game loads them, its icon in the weapons atlas and its name in the English texts.
class CWeaponResourceTest : public testing::Test
{
protected:
    CWeaponResourceTest() { FillWeaponResourceConfigs(Resources); }
    ~CWeaponResourceTest() override
    {
        Scene.DestroyAll();
        Scene.FlushDestroyed();
    }

    /// The baked content beside the test program (build/bin/../content).
    static std::filesystem::path Baked() { return TestSupport::BakedContentFolder(); }
    /// The bundle's folder by its id, from the baked index.
    std::filesystem::path BundleFolder(std::int32_t id) const
    {
        // A linear search through the index. An entry without an id counts as -1 and so never
        // matches a real bundle, and an unknown id gives an empty path, which Instantiate then
        // reports as a missing file.
        for (const auto& bundle : Index.At("bundles").AsArray())
        {
            if (bundle.GetInt("bundleId", -1) == id)
            {
                return Baked() / "bundles" / bundle.GetString("bundleName", "");
            }
        }
        return {};
    }
    // Finds the link's file in its bundle folder, parses it and builds the tree in the fixture's
    // scene, which owns the returned object. A missing file throws with the bundle id and asset
    // path, so the failure names the broken link rather than a parse error.
    Platform::CObject& Instantiate(const OrvaneEngine::CBundleLink& link)
    {
        std::filesystem::path tree = BundleFolder(link.BundleId()) / link.AssetPath();
        if (!std::filesystem::is_regular_file(tree))
        {
            throw std::runtime_error("bundle " + std::to_string(link.BundleId()) + " has no " + link.AssetPath());
        }
        // The loader asks this callback for included templates. It throws, so a baked tree that
        // still depends on another template fails the test.
        Platform::CTemplateLoader loader([](std::string_view name) -> const Platform::CJson&
                                         { throw std::runtime_error("a stored tree includes nothing: " + std::string(name)); });
        return loader.Instantiate(Platform::CJson::Parse(Platform::ReadFile(tree).value()), Scene, nullptr, link.AssetPath());
    }

    /// The box around every vertex of a baked model's meshes, from the positions' bounds its file records.
    static std::pair<Platform::vec3, Platform::vec3> ModelBox(const std::string& meshPath)
    {
        // A mesh path may end in a mesh name, as in "models/rifles/made/X.gltf#X"; everything from
        // the '#' on is cut off to get the file. Without a '#' the whole path is kept.
        Platform::CJson model = Platform::CJson::Parse(Platform::ReadFile(Baked() / meshPath.substr(0, meshPath.find('#'))).value());
        // The box starts inside out, so the first bounds read replace both corners. A model with
        // no primitives would return it still inverted.
        Platform::vec3 low(1e9f);
        Platform::vec3 high(-1e9f);
        for (const auto& mesh : model.At("meshes").AsArray())
        {
            for (const auto& primitive : mesh.At("primitives").AsArray())
            {
                // In glTF the POSITION attribute is an index into the accessors, and that accessor
                // records the least and greatest value on each axis, so no vertex data is read.
                // Node transforms are not applied: the box is in the mesh's own coordinates.
                const auto& accessor = model.At("accessors").AsArray().at(primitive.At("attributes").At("POSITION").AsInt());
                for (int axis = 0; axis < 3; ++axis)
                {
                    low[axis] = std::min(low[axis], accessor.At("min").AsArray().at(axis).AsFloat());
                    high[axis] = std::max(high[axis], accessor.At("max").AsArray().at(axis).AsFloat());
                }
            }
        }
        return {low, high};
    }

    CResourceConfigs Resources;
    // Read while the fixture is being built, so a missing index throws before any test body
    // starts.
    Platform::CJson Index = Platform::CJson::Parse(Platform::ReadFile(Baked() / "bundles/index.json").value());
    Platform::CScene Scene{"Weapons"};
};

TEST_F(CWeaponResourceTest, EveryWeaponHasItsOwnBundleWithBothModelsAndACartridge)
{
    const auto& weapons = Resources.Weapons;
    // The ids 2 to 87 are 86 values, so this size together with a config found for each id in the
    // loop leaves no room for an extra weapon.
    ASSERT_EQ(weapons.Size(), 86u);
    for (int value = 2; value <= 87; ++value)
    {
        const auto id = static_cast<EWeaponId>(value);
        const CWeaponResourceConfig* config = Resources.GetWeaponConfig(id);
        ASSERT_NE(config, nullptr) << value;
        const std::string name = Platform::EnumName(id);
        SCOPED_TRACE(name);
        // Both models come from one bundle numbered after the weapon: id 2 uses bundle 100002 and
        // id 87 uses 100087.
        EXPECT_EQ(config->GameplayWeaponPrefab.BundleId(), 100000 + value);
        EXPECT_EQ(config->ArmoryWeaponPrefab.BundleId(), 100000 + value);

        // The armory's model names an anchor for each of the six parts, each a child of its own.
        Platform::CObject& armory = Instantiate(config->ArmoryWeaponPrefab);
        auto& model = armory.RequireComponent<CArmoryWeaponModel>();
        // A set keeps one entry for each object, so two parts sharing an anchor would leave fewer
        // than six.
        std::set<const Platform::CObject*> anchors;
        for (auto part : {EWeaponPartType::Body, EWeaponPartType::Barrel, EWeaponPartType::Ammo, EWeaponPartType::Stock,
                          EWeaponPartType::Scope, EWeaponPartType::Magazine})
        {
            auto anchor = model.GetPartTransform(part);
            ASSERT_TRUE(anchor) << Platform::EnumName(part);
            anchors.insert(anchor.Get());
        }
        EXPECT_EQ(anchors.size(), 6u);
        EXPECT_NE(armory.FindPath("Model")->GetComponent<Platform::CMeshRenderer>(), nullptr);

        // In the hands: the gun with its muzzle ahead of the grip, and this rifle's own mesh rather than the Kestrel's.
        Platform::CObject& held = Instantiate(config->GameplayWeaponPrefab);
        EXPECT_NE(held.GetComponent<CGunProvider>(), nullptr);
        // Measured in the space of the muzzle's parent, with z pointing along the barrel.
        EXPECT_GT(held.FindPath("Rifle/Muzzle")->Transform().LocalPosition().z, 0.4f);
        const auto* rifleMesh = held.FindPath("Rifle")->GetComponent<Platform::CMeshRenderer>();
        ASSERT_NE(rifleMesh, nullptr);
        // A camouflaged rifle is drawn there from its coarser twin, any other from the armory's model.
        const std::string folder = std::filesystem::exists(Baked() / ("models/rifles/held/" + name + ".gltf")) ? "held" : "made";
        // The part after the '#' names the mesh inside the file, and it has to be the weapon's own
        // name as well.
        EXPECT_EQ(rifleMesh->MeshAsset().Path, "models/rifles/" + folder + "/" + name + ".gltf#" + name);

        // A weapon without a cartridge config stops the test here, before its cartridge model is
        // asked for.
        ASSERT_NE(config->Ammo, nullptr);
        Platform::CObject& cartridge = Instantiate(config->ArmoryAmmoPrefab());
        EXPECT_NE(cartridge.GetComponent<CArmoryAmmoModel>(), nullptr);
    }
}

TEST_F(CWeaponResourceTest, EveryWeaponHasAnIconAndANameOfItsOwn)
{
    Platform::CJson atlas = Platform::CJson::Parse(Platform::ReadFile(Baked() / "atlases/weapons.json").value());
    const std::string texts = Platform::ReadFile(Baked() / "texts/en.txt").value();
    // Collects the names across the whole loop, so a repeat is caught whichever two weapons share
    // it.
    std::set<std::string> names;
    for (const auto& [id, config] : Resources.Weapons)
    {
        SCOPED_TRACE(Platform::EnumName(id));
        EXPECT_TRUE(atlas.At("sprites").Contains(config.Icon)) << config.Icon;
        // The quotes and the colon are part of the search, so a key that is merely the beginning
        // of a longer key does not match it.
        auto line = texts.find("\"" + config.DisplayName + "\":");
        ASSERT_NE(line, std::string::npos) << config.DisplayName;
        // The entry runs to the end of its line, or to the end of the text when no line break
        // follows.
        std::string entry = texts.substr(line, texts.find('\n', line) - line);
        // The name starts two characters past the last colon and quote pair, so an entry ending in
        // :"Marsh Hawk", is compared as Marsh Hawk", with its closing marks. This relies on the
        // texts having no space between the colon and the quote. The insert reports false when the
        // same name is already in the set.
        EXPECT_TRUE(names.insert(entry.substr(entry.rfind(":\"") + 2)).second) << "two weapons are called " << entry;
    }
}

// The try-offer-gun menu stands an offered rifle 800 canvas units wide: its picture is drawn at least that wide, so
// no window up to the canvas's own width stretches it soft, as the armory's small icon was.
TEST_F(CWeaponResourceTest, EveryRifleOnlyOffersSellHasAPopUpPictureAsLargeAsTheMenuShowsIt)
{
    constexpr std::int64_t MenuPictureWidth = 800;
    // All atlases are loaded up front because the config gives a sprite name without saying which
    // atlas holds it.
    std::vector<Platform::CJson> atlases;
    for (const auto& entry : std::filesystem::directory_iterator(Baked() / "atlases"))
    {
        if (entry.path().extension() == ".json")
        {
            atlases.push_back(Platform::CJson::Parse(Platform::ReadFile(entry.path()).value()));
        }
    }
    const ServerData::CWeaponsConfig weapons;
    int offered = 0;
    for (const auto& weapon : weapons.Weapons())
    {
        if (!weapon.IsOfferOnly())
        {
            continue;
        }
        SCOPED_TRACE(Platform::EnumName(weapon.Id()));
        ++offered;
        const CWeaponResourceConfig* config = Resources.GetWeaponConfig(weapon.Id());
        ASSERT_NE(config, nullptr);
        // Takes the first atlas that has the sprite; the check after it must stay ahead of the
        // dereference, as the end iterator points at nothing.
        const auto atlas = std::ranges::find_if(atlases, [&config](const Platform::CJson& candidate)
                                                { return candidate.At("sprites").Contains(config->PopUpPreviewIcon); });
        ASSERT_NE(atlas, atlases.end()) << config->PopUpPreviewIcon;
        // The third number of the sprite's rect is its width in the atlas, so a picture 799 wide
        // fails and one of 800 passes.
        EXPECT_GE(atlas->At("sprites").At(config->PopUpPreviewIcon).At("rect").At(2).AsInt(), MenuPictureWidth);
    }
    // Without this the test would pass with nothing checked if no weapon were sold by offer only.
    EXPECT_GT(offered, 0);
}

// The armory lays each rifle's cartridge on the cradle at its ammunition anchor: the cartridge, turned as the anchor
// turns it, stays clear of the rifle's own box, so it never stands across the rifle, whatever its calibre.
TEST_F(CWeaponResourceTest, EveryCartridgeLiesClearOfItsRifleOnTheCradle)
{
    for (const auto& [id, config] : Resources.Weapons)
    {
        SCOPED_TRACE(Platform::EnumName(id));
        Platform::CObject& armory = Instantiate(config.ArmoryWeaponPrefab);
        const auto& rifle = armory.FindPath("Model")->RequireComponent<Platform::CMeshRenderer>();
        const auto [rifleLow, rifleHigh] = ModelBox(rifle.MeshAsset().Path);
        const auto anchor = armory.RequireComponent<CArmoryWeaponModel>().GetPartTransform(EWeaponPartType::Ammo);
        ASSERT_TRUE(anchor);
        // Just the anchor's local position and rotation are used below, so the cartridge is placed
        // in the space of the anchor's parent. The rifle's box is taken straight from its mesh,
        // which makes the comparison hold while the model sits in that same space unmoved and
        // unscaled.
        const Platform::CTransform& place = anchor->Transform();

        Platform::CObject& cartridge = Instantiate(config.ArmoryAmmoPrefab());
        const auto [low, high] = ModelBox(cartridge.RequireComponent<Platform::CMeshRenderer>().MeshAsset().Path);
        Platform::vec3 placedLow(1e9f);
        Platform::vec3 placedHigh(-1e9f);
        // All eight corners are turned, because after a rotation the old lowest and highest
        // corners need not be the extremes any more. The bits of the counter choose the side on
        // each axis: corner 5 is binary 101, so it takes high x, low y and high z.
        for (int corner = 0; corner < 8; ++corner)
        {
            const Platform::vec3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
            const Platform::vec3 placed = place.LocalPosition() + place.LocalRotation() * point;
            placedLow = glm::min(placedLow, placed);
            placedHigh = glm::max(placedHigh, placed);
        }
        // Two axis-aligned boxes are apart as soon as one axis has a gap between them. If the
        // rifle ends at 0.05 on an axis and the cartridge begins at 0.06, that axis alone settles
        // it. Boxes that just touch do not count as apart.
        bool apart = false;
        for (int axis = 0; axis < 3; ++axis)
        {
            apart = apart || placedLow[axis] > rifleHigh[axis] || placedHigh[axis] < rifleLow[axis];
        }
        EXPECT_TRUE(apart) << "the cartridge from " << glm::to_string(placedLow) << " to " << glm::to_string(placedHigh)
                           << " is inside the rifle's box from " << glm::to_string(rifleLow) << " to " << glm::to_string(rifleHigh);
        // It lies along the rifle rather than standing up across it.
        EXPECT_LT(placedHigh.y - placedLow.y, 0.03f);
    }
}

// The weapons are compared with each other rather than with fixed numbers, so the values can be
// retuned as long as their order holds.
TEST_F(CWeaponResourceTest, HeavyRiflesAreSlowerAndHarderHittingAndSelfLoadersFaster)
{
    const CWeaponResourceConfig& bolt = *Resources.GetWeaponConfig(EWeaponId::Kar98);
    const CWeaponResourceConfig& heavy = *Resources.GetWeaponConfig(EWeaponId::M83A1);
    const CWeaponResourceConfig& marksman = *Resources.GetWeaponConfig(EWeaponId::SVDDragunov);
    EXPECT_GT(heavy.ShootCooldown, bolt.ShootCooldown);
    EXPECT_GT(heavy.RagdollForce, bolt.RagdollForce);
    EXPECT_LT(marksman.ShootCooldown, bolt.ShootCooldown);
    // Rifles of one calibre share one cartridge.
    EXPECT_EQ(Resources.GetWeaponConfig(EWeaponId::M83A1_Neon)->Ammo, heavy.Ammo);
    // Ammo is compared by pointer: weapons of one calibre refer to the same config object, and a
    // different calibre must refer to another.
    EXPECT_NE(bolt.Ammo, heavy.Ammo);
}

/// Knows the texts it is given, in English, and nothing else.
class CTableTranslation final : public OrvaneEngine::ITranslation
{
public:
    explicit CTableTranslation(std::map<std::string, std::string, std::less<>> texts) : _texts(std::move(texts)) {}
    OrvaneEngine::ELanguageCode SystemLanguage() const override { return OrvaneEngine::ELanguageCode::En; }
    OrvaneEngine::ELanguageCode CurrentLanguage() const override { return OrvaneEngine::ELanguageCode::En; }
    OrvaneEngine::CEvent<OrvaneEngine::ITranslation>& OnLanguageChanged() override { return _changed; }
    std::optional<std::string> GetText(std::string_view key) const override
    {
        // The map's transparent comparator lets a string view be looked up directly, without first
        // making a string of it.
        const auto found = _texts.find(key);
        return found == _texts.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::optional<std::string> GetText(std::string_view key, std::span<const std::string>) const override { return GetText(key); }
    void SetLanguage(OrvaneEngine::ELanguageCode) override {}

private:
    std::map<std::string, std::string, std::less<>> _texts;
    OrvaneEngine::CEvent<OrvaneEngine::ITranslation> _changed{"texts"};
};

// A key without a text is shown as the key itself, so a missing translation stays visible, while a
// null config gives an empty name.
TEST(WeaponDisplayNameTest, TranslatesTheNameShowsAMissingOnesKeyAndNothingWithoutALook)
{
    const CTableTranslation translation({{"Weapon.Name.Known", "Marsh Hawk"}});
    CWeaponResourceConfig known;
    known.DisplayName = "Weapon.Name.Known";
    CWeaponResourceConfig missing;
    missing.DisplayName = "Weapon.Name.Missing";

    EXPECT_EQ(WeaponDisplayName(translation, &known), "Marsh Hawk");
    EXPECT_EQ(WeaponDisplayName(translation, &missing), "Weapon.Name.Missing");
    EXPECT_EQ(WeaponDisplayName(translation, nullptr), "");
}

} // namespace
