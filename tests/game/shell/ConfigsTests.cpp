/*
 * Checks the game's configuration tables and the small lookups over them, from weapon swaps and
 * build settings to icons, scenes and ranks. Some tests fill a table by hand and ask a lookup for
 * its answer; others load the shipped content, gather the sprite names it uses and look for them
 * in the baked atlases. A lookup with nothing to give is expected to answer an empty string, a
 * null pointer or an empty optional, while a duplicate id or an unknown field in the settings file
 * must stop the load.
 */
#include "platform/content/Yaml.h"
#include "platform/device/Files.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/BuildConfig.h"
#include "game/config/CampaignResourceConfigs.h"
#include "game/config/CountryFlagConfig.h"
#include "game/config/DebugConfig.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/PerkCardResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/WeaponReplacementsConfig.h"
#include "game/crosspromo/CrossPromoRewardSpriteResolver.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/player/weapons/WeaponReplacementProvider.h"
#include "game/shell/translation/LanguageHandler.h"
#include "support/ContentFolder.h"
#include "support/TempFolder.h"
#include "support/game/FakeRemoteConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace
{

using namespace Morvik;
using ServerData::EWeaponId;

// The default config must hold these six rules in this order. One swap is stored as two one-way
// rules that share a variant number, so three swaps use the variants 1 to 3. Comparing a tuple
// checks both weapons and the variant at once, and the index in the message names the rule that
// differs.
TEST(CWeaponReplacementsConfigTest, TheFirstPremiumWeaponSwapsWithEachOfThreeRiflesByVariant)
{
    const CWeaponReplacementsConfig config;
    const std::vector<std::tuple<EWeaponId, EWeaponId, int>> expected{
        {EWeaponId::Hero_M101, EWeaponId::ASHBURY_Samurai, 1},
        {EWeaponId::ASHBURY_Samurai, EWeaponId::Hero_M101, 1},
        {EWeaponId::Hero_M101, EWeaponId::FG42, 2},
        {EWeaponId::FG42, EWeaponId::Hero_M101, 2},
        {EWeaponId::Hero_M101, EWeaponId::GM6Street, 3},
        {EWeaponId::GM6Street, EWeaponId::Hero_M101, 3},
    };
    ASSERT_EQ(config.Replacements().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const auto& rule = config.Replacements()[i];
        EXPECT_EQ(rule.RemoteConfigKey, ERemoteConfigKey::WeaponFirstPremiumVariant) << i;
        EXPECT_EQ(std::tuple(rule.OriginalId, rule.ReplacementId, rule.Variant), expected[i]) << i;
    }
}

TEST(CWeaponReplacementsConfigTest, ABuilderWithoutAnOriginalWeaponRefusesToAddRules)
{
    std::vector<CWeaponReplacement> rules;
    CWeaponReplacementsBuilder builder(rules);
    for (bool swap : {false, true})
    {
        try
        {
            swap ? builder.Swap(EWeaponId::FG42) : builder.Replace(EWeaponId::FG42);
            FAIL() << "no original weapon was set";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(error.what(), "Replace or Swap called before AddReplacedWeapon - replacement would never activate.");
        }
    }
    // A refused call must not leave a rule behind, so the throw has to come before the list is
    // touched.
    EXPECT_TRUE(rules.empty());
    // The group opens with the remote key and the original weapon; each Replace after it takes the
    // next variant, so AWM gets 1 and M24 gets 2.
    builder.AddReplacedWeapon(ERemoteConfigKey::WeaponFirstPremiumVariant, EWeaponId::Kar98)
        .Replace(EWeaponId::AWM)
        .Replace(EWeaponId::M24);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1].Variant, 2) << "variants count up within a group";
}

// The remote value picks the variant: with "2" Hero_M101 and FG42 trade places in what is
// displayed, while "0" and "4" match no rule and leave both as they are. ASHBURY_Samurai is
// swapped by variant 1, which no case uses, so it must stay itself throughout.
TEST(CWeaponReplacementsConfigTest, TheRemoteVariantActivatesOnlyItsOwnSwap)
{
    CResourceConfigs resources;
    FillWeaponResourceConfigs(resources);
    const CWeaponReplacementsConfig config;
    // The shipped default, a variant, and one that has no rules.
    const std::vector<std::tuple<const char*, EWeaponId, EWeaponId>> cases{
        {"0", EWeaponId::Hero_M101, EWeaponId::FG42},
        {"2", EWeaponId::FG42, EWeaponId::Hero_M101},
        {"4", EWeaponId::Hero_M101, EWeaponId::FG42},
    };
    for (const auto& [variant, shownForHero, shownForFg42] : cases)
    {
        MorvikTest::CFakeRemoteConfig remote;
        remote.Overrides[ERemoteConfigKey::WeaponFirstPremiumVariant] = variant;
        // A fresh provider for each case, so a variant read in one case cannot carry over into the
        // next.
        CWeaponReplacementProvider provider(config, resources, remote);
        EXPECT_EQ(provider.GetDisplayedWeaponId(EWeaponId::Hero_M101), shownForHero) << variant;
        EXPECT_EQ(provider.GetDisplayedWeaponId(EWeaponId::FG42), shownForFg42) << variant;
        EXPECT_EQ(provider.GetDisplayedWeaponId(EWeaponId::ASHBURY_Samurai), EWeaponId::ASHBURY_Samurai) << variant;
    }
}

} // namespace

namespace
{

/// The three build configs as the game ships them, read from the settings the way the game starts.
TEST(CBuildConfigsTest, TheShippedSettingsSkipNoTutorialReconnectAndShowPopUps)
{
    OrvaneEngine::CBuiltInResources resources;
    Morvik::AddBuildConfigs(resources, Platform::CRenderAssets::DefaultContentFolder() / "settings");
    const auto server = resources.FindAsset<Morvik::CServerConfig>("Configs/ServerConfig/ServerConfig");
    const auto debug = resources.FindAsset<Morvik::CDebugConfig>("Configs/DebugConfig/DebugConfig");
    const auto build = resources.FindAsset<Morvik::CBuildConfig>("Configs/BuildConfig/BuildConfig");
    // Stops the test when a config is not found under its path, since the checks below dereference
    // all three.
    ASSERT_TRUE(server && debug && build);
    EXPECT_EQ(server->SkipTutorial(), Morvik::ESkipTutorial::None);
    EXPECT_TRUE(server->TryReconnect());
    EXPECT_FALSE(server->IgnoreHitTimeoutTime());
    EXPECT_FALSE(server->IsLocal());
    EXPECT_FALSE(server->IsAnyPresetActive());
    // The development switches are off, so the game plays as it does for everyone.
    EXPECT_FALSE(server->LikeABoss() || server->ForceClientOffline() || server->ForceHitTimeout() || server->DeleteUser());
    EXPECT_EQ(server->FakeDelayInSecs(), 0);
    EXPECT_TRUE(debug->ShowPopUps());
    EXPECT_EQ(debug->LanguageToDebug(), OrvaneEngine::ELanguageCode::None);
    EXPECT_EQ(debug->MarketingDebug().RightMouseButtonAction(), Morvik::EMarketingControlAction::AimLookAround);
    EXPECT_TRUE(build->BundleSettings().OfflineMode());
    EXPECT_FALSE(build->BuildInScenes().empty());
}

// Each choice is set alone on a config that was just reset, so each has to be enough by itself.
// Without the reset the later checks would pass because of the earlier choice.
TEST(CBuildConfigsTest, AnyOfTheThreeTestAccountChoicesCountsAsAPreset)
{
    Morvik::CServerConfig config;
    EXPECT_FALSE(config.IsAnyPresetActive());
    config.SetOverrideUid("uid");
    EXPECT_TRUE(config.IsAnyPresetActive());
    config = {};
    config.SetManualPresetId("42");
    EXPECT_TRUE(config.IsAnyPresetActive());
    config = {};
    config.SetPresetId(Morvik::EUserPresetId::Test);
    EXPECT_TRUE(config.IsAnyPresetActive());
}

// The switches are read through static calls, with no config object in hand, and must answer off;
// the alert range and both mouse actions must answer zero.
TEST(CBuildConfigsTest, GameplaySeesNoPromotionalVideoSwitchWhateverTheConfigHolds)
{
    using Morvik::CMarketingDebug;
    const bool switches[] = {
        CMarketingDebug::IdleEnemies(),       CMarketingDebug::DisableBloodAndGore(), CMarketingDebug::OverrideAlertRange(),
        CMarketingDebug::StopIdleAnimation(), CMarketingDebug::AimWithoutZooming(),   CMarketingDebug::AlwaysBulletTimeOverride(),
        CMarketingDebug::OverrideControls(),  CMarketingDebug::HideGameplayHud(),     CMarketingDebug::ShowPauseButton(),
        CMarketingDebug::ShowAgentMarkers(),  CMarketingDebug::ShowCrosshair(),       CMarketingDebug::HideCursor()};
    for (bool on : switches)
    {
        EXPECT_FALSE(on);
    }
    EXPECT_EQ(CMarketingDebug::AlertRangeOverride(), 0.0f);
    EXPECT_EQ(static_cast<int>(CMarketingDebug::LeftMouseButtonAction()), 0);
    EXPECT_EQ(static_cast<int>(CMarketingDebug::RightMouseButtonAction()), 0);
}

} // namespace

namespace
{

TEST(CLanguageHandlerTest, OffersEighteenLanguagesFromEnglishToTraditionalChinese)
{
    using OrvaneEngine::ELanguageCode;
    const auto languages = Morvik::CLanguageHandler::ValidLanguages();
    ASSERT_EQ(languages.size(), 18u);
    EXPECT_EQ(languages.front(), ELanguageCode::En);
    // The number is pinned along with the name: if an enum value changed, a number stored earlier
    // would name another language.
    EXPECT_EQ(static_cast<int>(languages.front()), 41) << "the numbering is stored";
    EXPECT_EQ(languages[7], ELanguageCode::Pt_Br);
    EXPECT_EQ(languages.back(), ELanguageCode::Zh_Hant);
    EXPECT_EQ(static_cast<int>(languages.back()), 187);
    EXPECT_EQ(*Morvik::CLanguageHandler::LanguagesDb().Find("zh-Hans"), ELanguageCode::Zh_Hans);
}

} // namespace

namespace
{

// The kind of reward decides where the icon comes from: a currency is looked up among the entities
// and gives its medium icon, a weapon tag is turned into a weapon and gives that weapon's icon. A
// cross-promo icon for the entity takes precedence.
TEST(CCrossPromoRewardSpriteResolverTest, ACurrencyShowsItsMediumIconAndAWeaponItsOwnIcon)
{
    using ServerData::EValueEntity;
    Morvik::CResourceConfigs resources;
    Morvik::CValueEntityResourceConfig soft;
    soft.Id = EValueEntity::SoftCurrency;
    // Small comes first, so taking the first entry instead of the medium one would be caught.
    soft.IconData = {{Morvik::EValueEntityIconSize::Small, "ui/soft_small"}, {Morvik::EValueEntityIconSize::Medium, "ui/soft_medium"}};
    resources.Entities.Insert(soft.Id, soft);
    Morvik::CWeaponResourceConfig rifle;
    rifle.Id = EWeaponId::Kar98;
    rifle.Icon = "weapons/kar98";
    resources.Weapons.Insert(rifle.Id, rifle);
    const ServerData::CWeaponsConfig weapons;
    const Morvik::CCrossPromoRewardSpriteResolver resolver(resources, weapons);

    EXPECT_EQ(resolver.ResolveOrDefault(nullptr), "");
    EXPECT_EQ(resolver.ResolveOrDefault(ServerData::CConsumableValueEntity::SoftCurrency(50).get()), "ui/soft_medium");
    EXPECT_EQ(resolver.ResolveOrDefault(ServerData::CConsumableValueEntity::HardCurrency(5).get()), "") << "no config, no icon";
    // A weapon reward carries the weapon's value entity and not its weapon id, so the resolver has
    // to find its way back from the entity to the weapon.
    const auto kar98 = weapons.GetWeaponConfig(EWeaponId::Kar98).ValueEntity();
    EXPECT_EQ(resolver.ResolveOrDefault(ServerData::CTagValueEntity::Weapon(kar98).get()), "weapons/kar98");
    const auto awm = weapons.GetWeaponConfig(EWeaponId::AWM).ValueEntity();
    EXPECT_EQ(resolver.ResolveOrDefault(ServerData::CTagValueEntity::Weapon(awm).get()), "") << "a weapon without a client config";

    // Inserted after the resolver was built and still found, so the resolver has to read the
    // tables at the time of the call and not keep a copy.
    resources.CrossPromoRewardIcons.Insert(EValueEntity::SoftCurrency, {EValueEntity::SoftCurrency, "crosspromo/soft"});
    EXPECT_EQ(resolver.ResolveOrDefault(ServerData::CConsumableValueEntity::SoftCurrency(50).get()), "crosspromo/soft")
        << "its own icon wins, currency or not";
}

// Where the ids are known in advance they are walked from a fixed list or a number range, so an id
// without a config is caught; elsewhere the loaded table itself is walked. Names from the later
// tables are collected in one list and checked together at the end, and the failure messages give
// the id or the name concerned.
TEST(CContentResourceConfigsTest, EveryConfigHasItsPicturesAmongTheAtlasSprites)
{
    // The sprites as the baker packed them, so that a name the atlases do not give is caught here.
    std::vector<Platform::CJson> atlases;
    for (const auto& atlas : std::filesystem::directory_iterator(Platform::CRenderAssets::DefaultContentFolder() / "atlases"))
    {
        if (atlas.path().extension() == ".json")
        {
            // The YAML loader also takes the atlases' JSON, as JSON text is in practice valid
            // YAML.
            atlases.push_back(Platform::LoadYamlFile(atlas.path().string()));
        }
    }
    // A name counts as packed when any one atlas lists it, so a sprite may move between atlases
    // without a failure. With no atlas loaded any_of answers false, and the checks fail rather
    // than pass.
    const auto isSprite = [&atlases](const std::string& name)
    { return std::ranges::any_of(atlases, [&name](const Platform::CJson& atlas) { return atlas.At("sprites").Find(name) != nullptr; }); };
    const std::filesystem::path content = TestSupport::ContentFolder();
    CResourceConfigs configs;
    LoadContentResourceConfigs(configs, content);
    using ServerData::EMissionLocationId;
    for (auto location : {EMissionLocationId::Iraq, EMissionLocationId::Afghanistan, EMissionLocationId::Europe,
                          EMissionLocationId::SouthAmerica, EMissionLocationId::Siberia})
    {
        const auto* config = configs.MissionLocations.Find(location);
        ASSERT_NE(config, nullptr) << Platform::EnumName(location);
        EXPECT_TRUE(isSprite(config->Background)) << config->Background;
        EXPECT_TRUE(isSprite(config->ChapterSelectionLogo)) << config->ChapterSelectionLogo;
    }
    for (const auto& [poster, config] : configs.MissionPosters)
    {
        EXPECT_TRUE(isSprite(config.Sprite)) << config.Sprite;
    }

    // Every id a screen may ask for has its config, and every sprite a config names is packed.
    std::vector<std::string> sprites{configs.VisualAds.AdsIcon(), configs.VisualAds.SkipAdsIcon()};
    for (const auto& [id, entity] : configs.Entities)
    {
        // Names are collected unfiltered, so a field left empty is looked up like any other.
        sprites.insert(sprites.end(), {entity.TextSprite, entity.RewardIcon});
        for (const auto& icon : entity.IconData)
        {
            sprites.push_back(icon.Icon);
        }
    }
    for (const auto& [id, event] : configs.LiveEvents)
    {
        sprites.insert(sprites.end(), {event.ContractIcon, event.GetCurrencyIconBySize(EValueEntityIconSize::Medium)});
        // The tray icon's look is a layout of the layouts' bundle, baked as JSON from its YAML source.
        const std::string& look = event.TrayIcon.AssetPath();
        EXPECT_EQ(event.TrayIcon.BundleId(), 2000) << look;
        // Swaps the ending: for "a.json", 6 characters less 5 leave "a", and "a.yaml" must exist
        // in the content folder. The ending is tested first, so the subtraction is reached only
        // when there are at least five characters to take away.
        EXPECT_TRUE(look.ends_with(".json") && std::filesystem::exists(content / (look.substr(0, look.size() - 5) + ".yaml"))) << look;
    }
    for (const auto stat : {ServerData::EWeaponStatId::Damage, ServerData::EWeaponStatId::Stability, ServerData::EWeaponStatId::Range,
                            ServerData::EWeaponStatId::Magazine, ServerData::EWeaponStatId::Reload, ServerData::EWeaponStatId::Velocity})
    {
        ASSERT_NE(configs.GetWeaponStatConfig(stat), nullptr) << Platform::EnumName(stat);
        sprites.push_back(configs.GetWeaponStatConfig(stat)->Icon);
    }
    // The walk starts at 1, so the value 0 needs no config, and each number up to CrossPromo does.
    // CrossPromo has to remain the last rarity for the walk to reach them all.
    for (int rarity = 1; rarity <= static_cast<int>(ServerData::EWeaponRarity::CrossPromo); ++rarity)
    {
        const auto* config = configs.WeaponRarity.Find(static_cast<ServerData::EWeaponRarity>(rarity));
        ASSERT_NE(config, nullptr) << rarity;
        sprites.push_back(config->CardBackground);
    }
    for (const auto rank : CLeagueResourceConfig::GetAllRanks())
    {
        ASSERT_NE(configs.GetLeagueConfig(rank), nullptr) << Platform::EnumName(rank);
        sprites.push_back(configs.GetLeagueConfig(rank)->Icon);
    }
    // Flags are numbered from 1 to FlagCount without gaps, so the loop includes the last number
    // and leaves out 0.
    for (int flag = 1; flag <= CCountryFlagConfig::FlagCount; ++flag)
    {
        const auto* config = configs.CountryFlags.Find(static_cast<ECountryFlagIcon>(flag));
        ASSERT_NE(config, nullptr) << flag;
        sprites.push_back(config->Icon);
    }
    for (const auto& [perkId, card] : configs.PerkCards)
    {
        sprites.insert(sprites.end(), {card.Sprite, card.CardBackground});
    }
    const auto& sideJob = configs.SideJobClientsVisual;
    // With empty lists the insertions below would add nothing to check, so the counts are tested
    // first.
    EXPECT_GT(sideJob.MapBackgroundCount(), 0);
    EXPECT_GT(sideJob.ClientAvatarCount(), 0);
    sprites.insert(sprites.end(), sideJob.MapBackgrounds.begin(), sideJob.MapBackgrounds.end());
    sprites.insert(sprites.end(), sideJob.ClientAvatars.begin(), sideJob.ClientAvatars.end());
    for (const auto& sprite : sprites)
    {
        EXPECT_TRUE(isSprite(sprite)) << "\"" << sprite << "\"";
    }
}

TEST(CResourceConfigLookupsTest, IconsAreChosenBySizeAndAMissingOneAnswersNothing)
{
    using enum EValueEntityIconSize;
    CValueEntityResourceConfig cash;
    cash.Id = ServerData::EValueEntity::SoftCurrency;
    // A medium entry comes before two small ones: the answer "cash_small" shows that the search
    // goes by size and stops at the first match.
    cash.IconData = {{Medium, "cash_medium"}, {Small, "cash_small"}, {Small, "cash_small_second"}};
    CValueEntityResourceConfig mediumOnly;
    mediumOnly.IconData = {{Medium, "gold_medium"}};
    CValueEntityResourceConfig eventPoint;
    // The event point has a small icon of its own here, yet its lookup must answer nothing,
    // because its id sends the caller to the live event's list.
    eventPoint.Id = ServerData::EValueEntity::EventPoint;
    eventPoint.IconData = {{Small, "event_small"}};
    CLiveEventConfig event;
    event.CurrencyIconData = {{Small, "event_currency_small"}};
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"the first entry of the size wins", cash.GetIconBySize(Small), "cash_small"},
        {"another size", cash.GetIconBySize(Medium), "cash_medium"},
        {"no entry of the size", mediumOnly.GetIconBySize(Small), ""},
        {"no size asked", cash.GetIconBySize(None), ""},
        {"the event point asks its live event instead", eventPoint.GetIconBySize(Small), ""},
        {"the live event's currency", event.GetCurrencyIconBySize(Small), "event_currency_small"},
        {"the live event without a medium icon", event.GetCurrencyIconBySize(Medium), ""},
    };
    for (const auto& [what, got, expected] : cases)
    {
        EXPECT_EQ(got, expected) << what;
    }
    // GetTextIcon wraps the name in a sprite tag. Without a name it must give no tag at all, or
    // the text would carry one that points at nothing.
    cash.TextSprite = "icons/soft_cash";
    EXPECT_EQ(cash.GetTextIcon(), "<sprite name=\"icons/soft_cash\">");
    EXPECT_EQ(mediumOnly.GetTextIcon(), "") << "nothing to show inside a text";
}

TEST(CResourceConfigLookupsTest, AMissingOrUnknownSpriteLoadsAsNothing)
{
    // LoadSpriteOrDefault is given only a name, yet it answers the sprite added to this object, so
    // a UI system has to be alive when it is called.
    Platform::CUiSystem ui;
    const std::vector<std::uint8_t> pixel(4, 255);
    const auto flag = ui.Sprites().Add("icons/flags/france", 1, 1, pixel);
    EXPECT_EQ(LoadSpriteOrDefault("icons/flags/france"), flag);
    EXPECT_EQ(LoadSpriteOrDefault(""), nullptr);
    EXPECT_EQ(LoadSpriteOrDefault("icons/flags/atlantis"), nullptr);
}

TEST(CResourceConfigLookupsTest, EveryLevelLoadsBothItsScenesAfreshWhenItIsPlayedAgain)
{
    // A replay asks for the level's scenes while they are still loaded: both its location and its mission are then
    // unloaded and loaded afresh, the first levels as the later ones.
    CResourceConfigs configs;
    FillSceneResourceConfigs(configs);
    // An empty table would let the loops below pass without checking anything.
    ASSERT_FALSE(configs.Missions.Empty());
    for (const auto& [id, mission] : configs.Missions)
    {
        for (const ESceneId sceneId : {mission.LocationId, mission.SceneId})
        {
            const CSceneConfig* scene = configs.Scenes.Find(sceneId);
            ASSERT_NE(scene, nullptr) << Platform::EnumName(id);
            EXPECT_TRUE(HasTag(scene->Tags, ESceneTag::Reload)) << scene->SceneName();
        }
    }
}

// A link needs both halves: a bundle other than 0 and a path that is not empty. The steps add the
// bundle and then clear the path, so each missing half is seen alone.
TEST(CResourceConfigLookupsTest, ASceneInABundleHasALinkAndOneWithoutPathOrBundleHasNone)
{
    CSceneConfig scene;
    scene.ScenePath = "scenes/iraq/IraqEmbassyScene01.yaml";
    EXPECT_EQ(scene.GetSceneLink(), std::nullopt) << "bundle 0";
    scene.BundleId = 1004;
    EXPECT_EQ(scene.GetSceneLink(), (CSceneLink{"scenes/iraq/IraqEmbassyScene01.yaml", 1004}));
    // The name is the file's stem: the folders and the ending are dropped.
    EXPECT_EQ(scene.SceneName(), "IraqEmbassyScene01");
    scene.ScenePath.clear();
    EXPECT_EQ(scene.GetSceneLink(), std::nullopt) << "no path";
}

// The flag asks for the lens of the test and falls back to the usual one when the weapon has none,
// so the answer is not null while ScopeMaterial is set. The two materials are separate objects
// compared by pointer, so a mix-up would show.
TEST(CResourceConfigLookupsTest, TheNewScopesTestGivesItsLensOnlyWhereAWeaponHasOne)
{
    CWeaponResourceConfig weapon;
    weapon.ScopeMaterial = std::make_shared<Platform::CMaterial>();
    EXPECT_EQ(weapon.GetScopeMaterial(false), weapon.ScopeMaterial);
    EXPECT_EQ(weapon.GetScopeMaterial(true), weapon.ScopeMaterial) << "no lens of the test: the usual one";
    weapon.AbScopeMaterial = std::make_shared<Platform::CMaterial>();
    EXPECT_EQ(weapon.GetScopeMaterial(true), weapon.AbScopeMaterial);
    EXPECT_EQ(weapon.GetScopeMaterial(false), weapon.ScopeMaterial);
}

TEST(CResourceConfigLookupsTest, RanksRunFromBronzeToGodlikeAndFlagsNeverDrawNone)
{
    const auto& ranks = CLeagueResourceConfig::GetAllRanks();
    ASSERT_EQ(ranks.size(), 9u);
    EXPECT_EQ(ranks.front(), ServerData::ELeagueRankId::Bronze);
    EXPECT_EQ(ranks.back(), ServerData::ELeagueRankId::Godlike);
    EXPECT_TRUE(std::ranges::is_sorted(ranks));
    EXPECT_EQ(&CLeagueResourceConfig::GetAllRanks(), &ranks) << "one list for the process";

    // One slot more than there are flags, so that a flag's number is also its index and slot 0
    // counts draws of no flag.
    std::vector<int> drawn(CCountryFlagConfig::FlagCount + 1, 0);
    for (int draw = 0; draw < 3000; ++draw)
    {
        const int flag = static_cast<int>(CCountryFlagConfig::GetRandomFlag());
        // The range is asserted before the number is used as an index; a value outside it would
        // write past the counters.
        ASSERT_GE(flag, 1);
        ASSERT_LE(flag, CCountryFlagConfig::FlagCount);
        ++drawn[static_cast<std::size_t>(flag)];
    }
    EXPECT_EQ(drawn[0], 0);
    EXPECT_TRUE(std::all_of(drawn.begin() + 1, drawn.end(), [](int count) { return count > 0; })) << "every country comes up";
}

// Small settings texts go through the real loader. The valid one comes first and shows that the
// folder layout and the form of the text are right, so the throws that follow come from the
// repeated Iraq and from the Picture field.
TEST(CContentResourceConfigsTest, AnIdGivenTwiceOrAnUnknownFieldFailsTheLoad)
{
    const TestSupport::CTempFolder folder("resource-configs");
    const auto load = [&folder](const std::string& text)
    {
        // Each call overwrites the same file and loads into a new set of configs, so nothing is
        // left from the text before.
        Platform::WriteFile(folder / "settings" / "resource_configs.yaml", text);
        CResourceConfigs configs;
        LoadContentResourceConfigs(configs, folder);
        return configs;
    };
    EXPECT_EQ(
        load("missionLocations:\n  - {Id: Iraq, Background: a}\n").MissionLocations.At(ServerData::EMissionLocationId::Iraq).Background,
        "a");
    EXPECT_THROW(load("missionLocations:\n  - {Id: Iraq, Background: a}\n  - {Id: Iraq, Background: b}\n"), std::runtime_error);
    EXPECT_THROW(load("missionPosters:\n  - {Id: Tank, Picture: a}\n"), std::exception);
}

} // namespace
