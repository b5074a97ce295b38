/*
 * Runs the game's real screens over a test player, one frame at a time. The constructor prepares
 * preferences, texts, sprites and the player, then creates the project context, whose container
 * BindProject fills. A test registers layouts and menus, and LoadScene turns them into a base
 * scene whose container BindScene fills. Menus must be added before that, because their list is
 * written into the scene's YAML. Modes and taps then reach the screens through the player's bus
 * and the input system, and the helpers step a frame to let them act.
 */
#include "support/game/GameUiTest.h"

#include "platform/app/Application.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/lifecycle/instantiation/OrvaneDestroyer.h"
#include "engine/logging/Logger.h"
#include "engine/prices/PricesParser.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/TextResourceReader.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/Translation.h"
#include "data/campaign/PlayModesConfig.h"
#include "data/features/design/MissionRewardMultiplierConfig.h"
#include "data/features/leagues/LeaguesConfig.h"
#include "data/features/luckywheels/LuckyWheelsConfig.h"
#include "data/features/perks/PerksConfig.h"
#include "data/values/ETutorialType.h"
#include "data/values/entities/EntityConfigs.h"
#include "data/values/store/BubbleOfferConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "services/purchasing/Purchasing.h"
#include "game/ads/InterstitialAdsHandler.h"
#include "game/analytics/MorvikScreenAnalytics.h"
#include "game/clock/LocalTime.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/input/TouchInput.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/avatars/FacebookAvatarGateway.h"
#include "game/player/avatars/FacebookAvatarProvider.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/ChestRoomRewardIconProvider.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/SignalManager.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/info/UserInfo.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/offers/OfferAnalytics.h"
#include "game/player/offers/TreasureJourneyOffers.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/offers/UserWeaponOffers.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/save/SaveGameHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/PersistentSprites.h"
#include "game/shell/translation/TranslationProvider.h"
#include "game/tutorial/TutorialInstaller.h"
#include "game/ui/armory/weapons/ArmoryWeaponsInstaller.h"
#include "game/ui/claimprize/ClaimPrizeInstaller.h"
#include "game/ui/common/Tooltip.h"
#include "game/ui/dialogs/DialogsInstaller.h"
#include "game/ui/headshot/event2/PersonalRewardsProgressbar.h"
#include "game/ui/hud/HudInstaller.h"
#include "game/ui/mainmenu/MainMenuInstaller.h"
#include "game/ui/markers/agents/MarkersInstaller.h"
#include "game/ui/menus/MenusInstaller.h"
#include "game/ui/pause/PauseInstaller.h"
#include "game/ui/perks/PerksInstaller.h"
#include "game/ui/popups/TryOfferGunMenuTriggerController.h"
#include "game/ui/topbar/TopBarInstaller.h"
#include "game/ui/widgets/WidgetsInstaller.h"
#include "game/ui/widgets/entities/ValueEntityIcons.h"
#include "support/ContentFolder.h"
#include "support/Locale.h"
#include "support/SceneTeardown.h"
#include "support/Shots.h"
#include "support/SpriteFiles.h"
#include "support/game/ScreenTestParts.h"
#include "support/services/InstantPurchasing.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace GameUiTests
{

namespace
{

using TestSupport::ContentFolder;

/// The sprites the HUD and its menus draw with, as the baker's atlas names them.
void AddSprites(CSpriteAtlas& atlas)
{
    const std::string content = ContentFolder();
    for (const char* sprite :
         {"panel", "panel_raised", "row_player", "button_amber", "button_slate", "button_red", "button_blue", "button_green"})
    {
        // vec4(32) sets the same border on all four sides, while the bars further down get borders
        // on two opposite sides only.
        TestSupport::AddSpriteFile(atlas, std::string("ui/") + sprite, content + "/ui/" + sprite + ".svg", vec4(32));
    }
    // As the HUD's atlas slices them.
    TestSupport::AddSpriteFolder(atlas, content + "/ui/hud", "ui/hud/",
                                 {.Borders = {{"bar_*", vec4(16, 0, 16, 0)}, {"banner*", vec4(32)}}});
    TestSupport::AddSpriteFolder(atlas, content + "/ui/rarity", "ui/rarity/", {.Borders = {{"*", vec4(28)}}});
    TestSupport::AddSpriteFolder(atlas, content + "/ui/markers", "ui/markers/");
    TestSupport::AddSpriteFile(atlas, "loading/title_art", content + "/layouts/loading/sprites/title_art.svg", vec4(0), 0.5f);
    // The map's own sprites, named as its atlas names them.
    TestSupport::AddSpriteFolder(atlas, content + "/layouts/map/sprites", "map/");
    // The map tray's rifle icons, the headshot event's and the contracts', as their atlases name them.
    TestSupport::AddSpriteFolder(atlas, content + "/layouts/tray/sprites", "tray/", {.Only = {"weapon_*", "headshot_*", "contracts"}});
    // The live events' looks on the tray icon and its points bar, sliced as their atlas slices them.
    TestSupport::AddSpriteFolder(atlas, content + "/layouts/tray/visuals/sprites", "tray/live_",
                                 {.Borders = {{"blacklist_plate", vec4(32)}, {"fill_track", vec4(16, 0, 16, 0)}}});
    // The store's folder feeds two atlases: the packs' pictures, the ribbon and the page's backdrop are the store's,
    // the rest the treasure strip's.
    for (const auto& entry : std::filesystem::directory_iterator(content + "/layouts/store/sprites"))
    {
        // The file's stem picks the prefix: pack_small.svg becomes store/pack_small, while any
        // name outside this test, say coin.svg, becomes treasure/coin. A new picture for the store
        // needs a matching name or another condition here.
        const std::string name = entry.path().stem().string();
        const bool store = name.starts_with("pack_") || name == "free_cash" || name == "ribbon" || name == "store_backdrop";
        TestSupport::AddSpriteFile(atlas, (store ? "store/" : "treasure/") + name, entry.path().string(), vec4(0));
    }
    // Each name serves both as the directory under layouts and as the sprite prefix, so
    // perks/sprites feeds names that start with perks/. The loop variable is a std::string because
    // folder + "/" would not compile with two plain character pointers.
    for (const std::string folder : {"dialogs", "topbar", "settings", "popups", "perks", "chestroom", "bubbleoffer"})
    {
        TestSupport::AddSpriteFolder(atlas, content + "/layouts/" + folder + "/sprites", folder + "/");
    }
    // The contracts menu's sprites, sliced as its atlas slices them.
    TestSupport::AddSpriteFolder(atlas, content + "/layouts/contracts/sprites", "contracts/",
                                 {.Borders = {{"bar_*", vec4(20, 0, 20, 0)}, {"backdrop", vec4(0)}, {"tab_*", vec4(0)}, {"*", vec4(32)}}});
    // The contracts menu's event tab, sliced as its atlas slices it.
    TestSupport::AddSpriteFolder(atlas, content + "/layouts/contracts/liveevent/sprites", "contracts/liveevent/",
                                 {.Borders = {{"track_groove", vec4(20, 0, 20, 0)},
                                              {"track_fill", vec4(20, 0, 20, 0)},
                                              {"claim_ribbon", vec4(24, 0, 24, 0)},
                                              {"footer", vec4(64, 0, 64, 0)},
                                              {"frame", vec4(32)},
                                              {"track_panel", vec4(32)},
                                              {"reward_card", vec4(32)},
                                              {"pinned_frame", vec4(32)}}});
    // The league tab's own sprites, sliced as its atlas slices them.
    TestSupport::AddSpriteFolder(atlas, content + "/layouts/league/sprites", "league/",
                                 {.Borders = {{"map_path*", vec4(0, 24, 0, 24)}, {"card_outline", vec4(32)}, {"strip", vec4(24)}}});
    // The star that texts about the league write inline.
    TestSupport::AddSpriteFile(atlas, "LeaderboardStar-TMP", content + "/icons/star.svg", vec4(0));
    for (const char* sprite : {"star", "rays", "skull", "headshot"})
    {
        TestSupport::AddSpriteFile(atlas, std::string("missionresult/") + sprite,
                                   content + "/layouts/missionresult/sprites/" + sprite + ".svg", vec4(0));
    }
    GameTestSupport::AddIconSprites(atlas, content);
    TestSupport::AddSpriteFolder(atlas, content + "/ui/armory", "ui/armory/", {.Borders = {{"card_glow", vec4(32)}}});
}

/// Those sprites packed once a test program: each test's atlas starts as a copy of it, as packing them again took a
/// third of a short screen test.
const CSpriteAtlas& PackedSprites()
{
    // A local static is initialised on the first call only, and the language makes that step
    // thread-safe. If a sprite fails to load with an exception, the static stays uninitialised and
    // the next call packs again from the start. The lambda fills the atlas before the constant
    // pointer takes it, and callers get it as const, so no test can change what the others copy.
    static const auto packed = []
    {
        auto atlas = std::make_unique<CSpriteAtlas>();
        AddSprites(*atlas);
        return atlas;
    }();
    return *packed;
}

} // namespace

// Called through the project installer when the project's container is made, on the constructor's
// closing frame. User, Connection, HitBuilder and ModeFactory are dereferenced here, so the
// constructor must have filled them by then. Bindings made with FromInstance hand out objects that
// the fixture or its player already has, so a test that changes one of those changes what the
// screens see.
void CGameUiTest::BindProject(CContainer& container)
{
    container.Bind<IEventBus>().FromInstance(Player.Bus);
    // The unclaimed-purchase dialog lets a claim go once the grant is saved.
    container.Bind<CPendingOfferClaims>().AsSingle();
    container.Bind<CSaveGameHandler>().FromInstance(Player.Get<CSaveGameHandler>());
    container.Bind<ICtsProvider>().FromInstance(Cts);
    container.Bind<IBundleManager>().FromInstance(Bundles);
    container.Bind<Platform::CAnimationLibrary>().FromInstance(Animations);
    container.Bind<IAudioManager>().FromInstance(Audio);
    container.Bind<ITranslation>().FromInstance(*CTranslation::Instance());
    container.Bind<CTranslationProvider>().AsSingle();
    container.Bind<IRemoteConfig>().FromInstance(Player.Remote);
    // This binds the holder of the mode and not a mode itself, so a screen that keeps the manager
    // finds the new mode once LoadMode has replaced Modes.Current.
    container.Bind<IGameModeManager>().FromInstance(Modes);
    container.Bind<CUser>().FromInstance(*User);
    container.Bind<CUserInfo>().FromInstance(User->Info());
    container.Bind<CUserPurchases>().FromInstance(User->Purchases());
    container.Bind<IUnlockConditionManager>().FromInstance(Player.Get<IUnlockConditionManager>());
    container.Bind<IGameLoader>().FromInstance(Loader);
    container.Bind<ServerData::CScopeZoomConfig>().FromInstance(ScopeZoom);
    container.Bind<ServerData::CMissionRewardMultiplierConfig>().AsSingle();
    container.Bind<CGameModeFactory>().FromInstance(*ModeFactory);
    // Both the class and its interface lead to the player's one provider, so code that asks for
    // either sees the same connection state.
    container.Bind<CConnectionStatusProvider, IConnectionStatusProvider>().FromInstance(Player.Get<CConnectionStatusProvider>());
    container.Bind<CConnectionStatus>().FromInstance(*Connection);
    container.Bind<CServerConfig>().FromInstance(Player.ServerConfig);
    // What the main menu's map asks for.
    container.Bind<ServerData::CPlayModesConfig>().FromInstance(Player.Tables.PlayModes);
    // The same table is bound here under its own type and on the next line under its base type,
    // because consumers ask for one or the other. Changing only one of the two would let screens
    // work from different weapon data.
    container.Bind<ServerData::CWeaponsConfig>().FromInstance(Player.Tables.Weapons);
    container.Bind<ServerData::CWeaponsConfigBase>().FromInstance(Player.Tables.Weapons);
    container.Bind<ServerData::CLuckyWheelsConfig, ServerData::CLuckyWheelsBaseConfig>().To<ServerData::CLuckyWheelsConfig>().AsSingle();
    container.Bind<ServerData::CPerksBaseConfig>().FromInstance(Player.Tables.Perks);
    container.Bind<ServerData::CDailyRewardsConfigBase>().FromInstance(Player.Tables.DailyRewards);
    container.Bind<ServerData::CLeaguesConfigBase>().FromInstance(Player.Tables.Leagues);
    container.Bind<CChapterVariantProvider>().FromInstance(Player.Get<CChapterVariantProvider>());
    container.Bind<CNewGamePlusProvider>().FromInstance(Player.Get<CNewGamePlusProvider>());
    container.Bind<CArmoryWeaponListing>().FromInstance(Player.Get<CArmoryWeaponListing>());
    container.Bind<CSoftCurrencyInflationHandler>().FromInstance(Player.Get<CSoftCurrencyInflationHandler>());
    container.Bind<CUserGlobalVariables>().FromInstance(Player.Get<CUserGlobalVariables>());
    container.Bind<CUserWeaponOffers>().FromInstance(Player.Get<CUserWeaponOffers>());
    container.Bind<CUserDailyRewards>().FromInstance(Player.Get<CUserDailyRewards>());
    container.Bind<CHeadshotManiaPrizeManager>().FromInstance(Player.Get<CHeadshotManiaPrizeManager>());
    container.Bind<CHeadshotManiaEventHandler>().FromInstance(Player.Get<CHeadshotManiaEventHandler>());
    container.Bind<CUserFakeEvents>().FromInstance(Player.Get<CUserFakeEvents>());
    container.Bind<ILocalTime>().FromInstance(Player.Get<ILocalTime>());
    container.Bind<CPersonalRewardsProgressbar>().AsSingle().NonLazy();
    container.Bind<CUserPlayModes>().FromInstance(Player.Get<CUserPlayModes>());
    container.Bind<CUserLiveEvents>().FromInstance(Player.Get<CUserLiveEvents>());
    container.Bind<CUserContracts>().FromInstance(Player.Get<CUserContracts>());
    container.Bind<CUserShopPerks>().FromInstance(Player.Get<CUserShopPerks>());
    container.Bind<CTreasureJourneyOffers>().FromInstance(Player.Get<CTreasureJourneyOffers>());
    container.Bind<CHitBuilder>().FromInstance(*HitBuilder);
    container.Bind<ServerData::CShopPerksBaseConfig>().FromInstance(Player.Tables.ShopPerks);
    container.Bind<ServerData::CTcpEndPoint>().FromInstance(TcpEndPoint);
    container.Bind<ServerData::CClientEndPoints>().FromInstance(EndPoints);
    container.Bind<IAssignedServerInstanceProvider>().FromInstance(ServerInstance);
    // The pause menu's replay is the common buy button: it pays through the player and shows the price's icon.
    container.Bind<CResourceConfigs>().FromInstance(Player.Resources);
    // What the chest room's chests and best-prize panel show.
    container.Bind<CChestRoomRewardIconProvider>().AsSingle();
    container.Bind<ServerData::CBaseInAppPrices>().FromInstance(Player.Tables.InAppPrices);
    container.Bind<IServerTime>().FromInstance(Player.Get<IServerTime>());
    container.Bind<CUserProvider>().FromInstance(Player.Get<CUserProvider>());
    // Every buy button with an advert asks whether a skip-it covers it.
    container.Bind<CSkipItsManager>().AsSingle();
    // The concrete type is bound beside the interface, so a test can resolve CInstantPurchasing
    // and reach the purchasing service that the screens use.
    container.Bind<Tessaro::IPurchasing, TestSupport::CInstantPurchasing>().To<TestSupport::CInstantPurchasing>().AsSingle();
    // What the dialogs ask for.
    container.Bind<IAnalytics>().FromInstance(Analytics);
    container.Bind<CDoYouWantAdsAnalytics, IDoYouWantAdsAnalytics>().To<CDoYouWantAdsAnalytics>().AsSingle().NonLazy();
    // The reward particles' layer, for the screens whose rewards fly.
    container.Bind<ServerData::CEntityConfigs>().FromInstance(Player.Tables.EntityConfigs);
    // The shipped price tables, which an offer's extra-value badge reads.
    container.Bind<IPricesParser>()
        .FromFactory(
            [](CContainer&)
            {
                // The parser keeps both for its lifetime.
                static CLogger logger;
                // Being static, the reader and the logger outlive the parser of every test; locals
                // would dangle as soon as the factory returned. ContentFolder is asked on the
                // first call only, and that answer holds for the rest of the program.
                static CTextResourceReader reader(std::filesystem::path(ContentFolder()) / "prices");
                return std::make_unique<CPricesParser>(reader, logger);
            })
        .AsSingle();
    container.Bind<CSignalManager>().FromInstance(Player.Get<CSignalManager>());
    container.Bind<CUserPerks>().FromInstance(Player.Get<CUserPerks>());
    // A linked account's picture comes through the download of the whole run and is kept with the save.
    container.Bind<CHttpClient>().FromInstance(Http);
    container.Bind<CFacebookAvatarProvider>().AsSingle();
    container.Bind<CFacebookAvatarGateway>().AsSingle();
    container.Bind<CPersistentSprites>().FromInstance(Player.Get<CPersistentSprites>());
    // What the league tab's cards show.
    container.Bind<CUserLeagues>().FromInstance(Player.Get<CUserLeagues>());
    container.Bind<CUserWeapons>().FromInstance(Player.Get<CUserWeapons>());
    container.Bind<COpponentAvatarGenerator>().FromInstance(Player.Get<COpponentAvatarGenerator>());
    container.Bind<ITutorialManager>().FromInstance(Tutorials);
    // What the store page asks for.
    container.Bind<CUserOffers>().FromInstance(Player.Get<CUserOffers>());
    container.Bind<COfferAnalytics>().AsSingle();
    // Counts the interstitials the run showed, which the map tray's no-ads icon waits for.
    container.Bind<CInterstitialAdsHandler>().AsSingle();
    // What the map's supply-drop bubble and its menu ask for.
    if (WithStartupQueue)
    {
        // The flag is read once, when this function runs, so changing it after the project's
        // container is made neither adds nor removes the binding.
        container.Bind<ILazyStartupQueue>().FromInstance(StartupQueue);
    }
    container.Bind<ServerData::CBubbleOfferConfig>().AsSingle();
}

// Runs through the scene installer when a scene is marked loaded. It is a static function, as the
// constructor hands it over without an object, so it has only the container and the scene to work
// from. Anything of the fixture that a scene service needs must therefore come through
// BindProject.
void CGameUiTest::BindScene(CContainer& container, CScene& scene)
{
    TestSupport::BindSceneBasics(container, scene);
    // The factory works with the container it is handed and captures nothing, so the destroyer
    // gets its framework from the same container it is tied to.
    container.Bind<OrvaneEngine::OrvaneFramework::COrvaneDestroyer>().FromFactory(
        [](CContainer& made)
        {
            return std::make_unique<OrvaneEngine::OrvaneFramework::COrvaneDestroyer>(
                made.Resolve<OrvaneEngine::OrvaneFramework::COrvaneFramework>(), made);
        });
    InstallMenus(container, scene);
    InstallHud(container, scene);
    InstallWidgets(container, scene);
    InstallPauseMenu(container);
    InstallMarkers(container);
    InstallTutorials(container);
    InstallMainMenu(container, scene);
    // Bound with the base scene in the game, which the map and the weapon dialogs ask before a mission.
    container.Bind<CTryOfferGunMenuTriggerController>().AsSingle();
    InstallArmoryWeapons(container);
    InstallDialogs(container);
    InstallPerksUi(container);
    InstallClaimPrize(container);
    // The top bar's services: the avatar handler the profile screens paint through, and the tooltip when the scene
    // has one.
    InstallTopBar(container, scene);
}

// The order of the steps matters. Overrides and resource configurations go in before the player
// starts, the services built from the player come after it, and the project context is created
// once all that BindProject dereferences exists.
CGameUiTest::CGameUiTest() : CFrameSteps(Loop)
{
    // Preferences are kept in the fixture's Prefs while the test runs, and the destructor closes
    // them again.
    OrvaneEngine::CPlayerPrefs::Open(Prefs);
    CTranslation::SetDestroyed(false);
    // A fixed locale keeps results from depending on the machine's own; the destructor lifts the
    // override.
    TestSupport::OverrideLocale("en_GB.UTF-8");
    CLanguageFiles::AddFolder(Resources, std::filesystem::path(ContentFolder()) / "texts");
    // The copy belongs to this test, so sprites added later, as AddRiflePictures does, do not
    // reach the atlas that the other tests start from.
    Ui.Sprites().CopyFrom(PackedSprites());
    // As the shipped remote configuration has them.
    Player.Remote.Overrides[ERemoteConfigKey::ScopeZoomVariant] = "1";
    Player.Remote.Overrides[ERemoteConfigKey::UnzoomButtonEnabled] = "true";
    FillPlayerAvatarResourceConfigs(Player.Resources);
    LoadContentResourceConfigs(Player.Resources, ContentFolder());
    // User points at the object that Start returns by reference and does not own it. The mode
    // factory below and the bindings dereference it, so nothing that uses User may move above this
    // line.
    User = &Player.Start();
    // This and the two objects below take services from the player, so they are made here, after
    // its start, and held by pointers that are empty until then.
    Connection = std::make_unique<CConnectionStatus>(Player.Bus, Reachability, Player.ServerConfig);
    HitBuilder = std::make_unique<CHitBuilder>(Player.Get<CUserAuth>(), HitDispatcher, Cts, Player.Get<IServerTime>());
    ModeFactory = std::make_unique<CGameModeFactory>(Player.Get<CConnectionStatusProvider>(), MissionVariants, Player.Resources,
                                                     Player.Remote, *User);
    // Keeps the latest request in DragBlocked, where a test can read what a screen asked for.
    // AddTouchSurface clears this handler, and from then on DragBlocked keeps its last value.
    Player.Bus.AddTaskHandler<CBlockDragInputRequest>([this](const CBlockDragInputRequest& request)
                                                      { DragBlocked = request.IsBlockInput; });
    // The counter rises on every signal, even one that repeats the present state, while Frozen
    // holds the last value. Freeze, freeze, unfreeze adds 3 to FreezeSignals and leaves Frozen
    // false, so a test can tell a repeated signal from a single one.
    Player.Bus.Subscribe<CSetFreezeStateSignal>(
        [this](const CSetFreezeStateSignal& signal)
        {
            ++FreezeSignals;
            Frozen = signal.Freeze;
        });
    // Both functions must be set before a context is installed: the fixture installers call them
    // without a check, and calling an empty std::function throws std::bad_function_call. The
    // project's function captures this, so it must not be called once the fixture is gone.
    _installers.Project([this](CContainer& container) { BindProject(container); });
    _installers.Scene(&CGameUiTest::BindScene);
    TestSupport::CreateProject(Scenes);
    // No test reads the picture of a frame it steps: a shot or a pixel check draws a frame of its own first. So the
    // frames run every step of their drawing but the rasterising, which took three quarters of these tests' time.
    Renderer.SetRasterising(false);
    // A frame whose picture would be the one drawn last is left undrawn, by the rule the game's window keeps: many
    // tests step frames over a screen that stands still, and the software renderer drew each of them again. A shot
    // draws its frame whatever this says.
    Loop.AddPhaseWork(EFramePhase::BeforeCanvas, Ui,
                      [this]
                      {
                          // The decision is taken just before the canvas phase, when it can weigh
                          // whether the world stands still and whether the UI has changed since it
                          // was last drawn. This work only ever switches drawing off; switching it
                          // on again is left to the Destroys phase.
                          if (!CApplication::DrawsFrame(false, Renderer.IsWorldStill(), Ui.HasChangedSinceDrawn(), {},
                                                        std::chrono::steady_clock::duration::max()))
                          {
                              Loop.SetDrawing(false);
                          }
                      });
    // Ends the skip after one frame. Without it the first frame that stands still would leave
    // drawing off for the rest of the test, even after the screen changed.
    Loop.AddPhaseWork(EFramePhase::Destroys, Loop, [this] { Loop.SetDrawing(true); });
    // The project's container is made on this frame, so its bindings are in place before a test's
    // own code loads a scene.
    Frame();
}

CGameUiTest::~CGameUiTest()
{
    // Scenes go first, while the preferences are open and the fixture's members are alive: objects
    // that are torn down may still use both. The members themselves are destroyed only after this
    // body has ended.
    TestSupport::UnloadEveryScene(Scenes);
    OrvaneEngine::CPlayerPrefs::Close();
    TestSupport::OverrideLocale(std::nullopt);
}

// The path is relative to the content folder and starts without a slash, as one is put in between:
// ui/panel.svg gives the folder followed by /ui/panel.svg.
std::string CGameUiTest::ContentPath(const std::string& path)
{
    return ContentFolder() + "/" + path;
}

// Serves the template but does not list it as a menu, so the menu manager gets no reference to it;
// AddMenuTemplate does both.
CObject& CGameUiTest::AddTemplate(const std::string& path, const std::string& yaml)
{
    return _templates.AddTemplate(path, yaml);
}

CObject& CGameUiTest::AddLayout(const std::string& path)
{
    // The same object ends up served under two paths: mainmenu/main_menu_hud is found under that
    // name and under layouts/mainmenu/main_menu_hud.json. Menu references use the short form, and
    // links written as in LoadMainMenuScene use the long one, so dropping either breaks one kind
    // of lookup.
    CObject& original = _templates.AddLayout(path);
    // Layouts link each other as the game's bundle stores them.
    Bundles.Add("layouts/" + path + ".json", original);
    return original;
}

// This only serves the templates. Whether a HUD is made from them depends on the configurations
// passed to LoadScene.
void CGameUiTest::AddGameplayHudLayouts()
{
    AddLayout("gameplay/gameplay_hud");
    AddLayout("gameplay/damage_indicator");
    for (const char* marker : {"enemy_marker", "lesser_marker", "ally_marker", "key_drone_marker", "hostage_marker"})
    {
        AddLayout(std::string("gameplay/markers/") + marker);
    }
}

// The pair waits in _menus until LoadScene writes it into the menu manager's references. A menu
// added after that is served by the bundles, but the manager of the loaded scene has no reference
// to it.
void CGameUiTest::AddMenuTemplate(EMenuId id, const std::string& path, const std::string& yaml)
{
    AddTemplate(path, yaml);
    _menus.emplace_back(id, path);
}

void CGameUiTest::AddMenuLayout(EMenuId id, const std::string& path)
{
    AddLayout(path);
    _menus.emplace_back(id, path);
}

// For tests of menus that need no mode's HUD: "[]" is an empty list of HUD configurations. Menus
// added earlier are loaded too, since they are still in _menus. With the two frames that LoadScene
// steps, three have run when this returns.
CScene& CGameUiTest::LoadMenuScene(std::initializer_list<std::pair<EMenuId, const char*>> menus)
{
    for (const auto& [id, path] : menus)
    {
        AddMenuLayout(id, path);
    }
    CScene& scene = LoadScene("[]");
    Frame();
    return scene;
}

// Both arguments are pasted into YAML text as they are, so their form matters. hudConfigs must be
// a flow list such as [], because it lands inside braces, and extraChildren must be list entries
// indented by two spaces, as children of the root. A wrong indent changes the tree or fails to
// parse.
CScene& CGameUiTest::LoadScene(const std::string& hudConfigs, const std::string& extraChildren)
{
    std::vector<std::pair<int, std::string>> references;
    // _menus is not emptied, so a second LoadScene in one test lists the earlier menus again along
    // with the new ones.
    for (const auto& [id, path] : _menus)
    {
        // The YAML carries the id as its number: an id of value 7 with path a/b becomes {id: 7,
        // bundleLink: {assetPath: a/b}}, which means the menu manager must read numbers, not
        // names.
        references.emplace_back(static_cast<int>(id), path);
    }
    // Hud comes before Menus among the canvas's children, so open menus are drawn over it. Its
    // references are written as a path from the scene's root, then # and the component's type, so
    // renaming Canvas or Hud means changing them too. The two braces after hudConfigs close the
    // fields and the component entry.
    const std::string yaml = TestSupport::MenuSceneYaml({.Manager = "Morvik::CMenuManager",
                                                         .References = TestSupport::MenuReferences(references),
                                                         .Canvas = "[{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]",
                                                         .BelowMenus = R"(      - name: Hud
        components:
          - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          - {type: CCanvasGroup}
          - {type: CGameModeHudLayer, fields: {holder: "Canvas/Hud#CRectTransform", canvasGroup: "Canvas/Hud#CCanvasGroup"}}
          - {type: CGameModeHudFactory, fields: {gameModeHudConfigs: )" +
                                                                       hudConfigs + "}}\n",
                                                         .Roots = extraChildren});
    CScene& scene = _templates.LoadScene(Scenes, "Base", ParseYaml(yaml, "Base"));
    // AddTouchSurface builds into the scene kept here, so one must be loaded before it is called,
    // and a later LoadScene replaces the pointer.
    Scene = &scene;
    Frames(2);
    return scene;
}

// Call it before the scene is loaded, as the templates are asked for while the scene starts.
// LoadMainMenuScene does so; a test that passes its own HUD configurations to LoadScene has to
// call it itself.
void CGameUiTest::AddMainMenuHudLayout()
{
    AddLayout("mainmenu/main_menu_hud");
    // The HUD's installer loads the map tray's icon templates as it starts.
    for (const char* icon :
         {"offer_icon", "noads_icon", "subscription_icon", "gold_for_ad_icon", "bank_bundle_icon", "weapon_propagation_icon"})
    {
        AddLayout(std::string("tray/") + icon);
    }
    // The live events' looks, which the map's live-event icon makes from the event's configuration.
    for (const char* look : {"christmas_tray_icon", "blacklist_tray_icon"})
    {
        AddLayout(std::string("tray/visuals/") + look);
    }
}

CScene& CGameUiTest::LoadMainMenuScene(const std::string& extraChildren)
{
    AddMainMenuHudLayout();
    AddLayout("mainmenu/marker_important");
    AddLayout("mainmenu/marker_notification");
    // These links use the long .json paths, which resolve because AddLayout registered each layout
    // under that form as well. Leaving out one of the calls above would leave a link here with
    // nothing behind it.
    return LoadScene("[{id: MainMenu, template: {assetPath: layouts/mainmenu/main_menu_hud.json}}]", R"(
  - name: Markers
    components:
      - type: CMarkersFactory
        fields: {markersData: [{type: Important, template: {assetPath: layouts/mainmenu/marker_important.json}},
                               {type: Notification, template: {assetPath: layouts/mainmenu/marker_notification.json}}]}
)" + extraChildren);
}

// A shorthand for the two common cases, true for a duel and false for a normal mission; other
// mission types go through the overload below.
std::shared_ptr<CGamePlayMode> CGameUiTest::EnterMission(bool duel)
{
    return EnterMission(duel ? ServerData::EMissionType::Duel : ServerData::EMissionType::Normal);
}

// Despite its name it only builds the mode. Nothing is stored or signalled until the result is
// passed to LoadMode.
std::shared_ptr<CGamePlayMode> CGameUiTest::EnterMission(ServerData::EMissionType type)
{
    return std::make_shared<CGamePlayMode>(GameTestSupport::MissionModeData(type));
}

void CGameUiTest::LoadMode(std::shared_ptr<IGameModeData> mode)
{
    // The mode is current before any signal goes out, so a handler that asks the mode manager
    // already finds it. The pointer is copied and not moved, because both signals still need it.
    Modes.Current = mode;
    Player.Bus.Send(CGameModeLoadedSignal(mode));
    Player.Bus.Send(CGameModeActivatedSignal(mode));
    Frame();
}

// Only the signal goes out: Modes.Current keeps the old mode, so the mode manager still reports it
// as active until a test sets another.
void CGameUiTest::DeactivateMode()
{
    // The local copy keeps the mode alive through the signal and the frame, even if a handler
    // replaces Modes.Current.
    auto mode = Modes.Current;
    Player.Bus.Send(CGameModeDeactivatedSignal(mode, EGameMode::MainMenu));
    Frame();
}

// Writes straight into the user's progress without playing anything and steps no frame, so a
// screen that reads this on start must be loaded afterwards.
void CGameUiTest::CompleteTutorialMission()
{
    User->Progress().Tutorial().SetCompleted(ServerData::ETutorialType::TutorialMission);
}

std::string CGameUiTest::Shot(const std::string& name)
{
    return TestSupport::SaveShot(Renderer, name);
}

// Passing false leaves inactive objects out of the search, so a tooltip whose image is hidden ends
// in the exception below and not in a stale rectangle.
CObject& CGameUiTest::TooltipCapsule() const
{
    auto* capsule = Find<CTooltip>().Object().GetComponentInChildren<CUiImage>(false);
    if (capsule == nullptr)
    {
        throw std::runtime_error("the tooltip shows no capsule");
    }
    return capsule->Object();
}

// Each part is a path below the menu and must exist, as the result of FindPath is dereferenced at
// once. The capsule is measured a single time, which is enough because no frame runs inside the
// loop. EXPECT lets the loop go on after a failure, so one run names every part that is covered.
void CGameUiTest::ExpectTooltipClearOf(CObject& menu, std::initializer_list<const char*> parts, const std::string& when)
{
    const SRect capsule = WindowRect(TooltipCapsule());
    for (const char* part : parts)
    {
        EXPECT_FALSE(capsule.Overlaps(WindowRect(*menu.FindPath(part)))) << part << " " << when;
    }
}

// The point is in window pixels from the top left, as WindowCentre returns it. The single frame
// hands out both the press and the release; an animation that the tap starts needs further frames
// from the test.
void CGameUiTest::Tap(vec2 at)
{
    TestSupport::FeedTap(Input, at);
    Frame();
}

// Builds the gameplay touch area by hand in the loaded scene, which must contain an event system,
// and leaves it ready to take touches.
CTouchInput& CGameUiTest::AddTouchSurface()
{
    auto& canvasObject = Scene->CreateObject("TouchCanvas");
    // The negative order puts this canvas beneath those of order zero and above, so the HUD and
    // the menus stay in front of it.
    canvasObject.AddComponent<CCanvas>().SetSortOrder(-2);
    canvasObject.AddComponent<CCanvasScaler>();
    auto& surface = canvasObject.CreateChild("TouchSurface");
    auto& rect = CRectTransform::Of(surface);
    // Anchors in opposite corners with a zero size delta stretch the surface over the whole
    // canvas, whatever its size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    // With alpha zero the image is there to be touched and not to be seen, so it does not tint a
    // shot.
    surface.AddComponent<CUiImage>().SetColor(SColor(0, 0, 0, 0));
    // Removes the constructor's handler before the touch input is set up, so this request no
    // longer reaches DragBlocked.
    Player.Bus.ClearTask<CBlockDragInputRequest>();
    auto& touch = surface.AddComponent<CTouchInput>();
    // The component is added by hand, so its dependencies are handed over here, ahead of Construct
    // and Initialize, which may use them.
    touch.Inject(Find<OrvaneEngine::CEventSystem>(), Player.Bus, &Input);
    touch.Construct();
    touch.Initialize();
    // Sent last, so a subscription made during the set-up above receives it.
    Player.Bus.Send(CLoadingScreenHiddenSignal());
    return touch;
}

// Needs the baked content folder with the weapons atlas in it, unlike the sprites that AddSprites
// takes from the content folder. The atlas is loaded into this test's own copy, so only tests that
// call this pay for it.
void CGameUiTest::AddRiflePictures()
{
    FillWeaponResourceConfigs(Player.Resources);
    Ui.Sprites().LoadBaked((TestSupport::BakedContentFolder() / "atlases" / "weapons.json").string());
}

// Multiplies the size the text uses by the ratio of the rectangle's drawn height to its own
// height: size 20 in a rectangle 50 high that is drawn 100 high gives 20 * 100 / 50 = 40. The
// rectangle must have a height other than zero, or the division gives no finite number.
float CGameUiTest::DrawnTextSize(CUiText& text)
{
    auto& rect = text.Object().RequireComponent<CRectTransform>();
    return text.UsedSize() * rect.WorldRect().Size.y / rect.Rect().Size.y;
}

// Checks the active texts below root, as false leaves hidden ones out, and goes on after a failure
// so that one run lists every text that is clipped or looks untranslated.
void CGameUiTest::ExpectTextsFit(CObject& root)
{
    for (auto* text : root.GetComponentsInChildren<CUiText>(false))
    {
        EXPECT_FALSE(text->IsClipped()) << text->Object().Name() << ": " << text->Text();
        // A raw key is a dotted name with no blank.
        const auto& shown = text->Text();
        // All four conditions must hold: Menu.Play.Title counts as a key, while "Wait. Go" has a
        // blank, "A.B" is too short and "v1.2" starts with a small letter. The length is tested
        // before the first character is read, so an empty text is never indexed. The cast is
        // needed because std::isupper is undefined for negative values, which the bytes of
        // accented letters have where char is signed.
        bool looksLikeKey = shown.find('.') != std::string::npos && shown.find(' ') == std::string::npos && shown.size() > 3 &&
                            std::isupper(static_cast<unsigned char>(shown[0]));
        EXPECT_FALSE(looksLikeKey) << text->Object().Name() << ": " << shown;
    }
}

} // namespace GameUiTests
