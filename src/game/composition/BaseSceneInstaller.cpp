/*
 * Fills the base scene's container with the services, player model, screens and analytics that the
 * game shares across its modes. InstallBindings is the single sequence: graphics and game modes,
 * the base class's bindings, the UI, the shell, the player model, then the features that build on
 * it. Most of the work is handed to Install functions that write into the same container, so the
 * place of a call in the sequence decides when its features are initialised. The main menu's
 * installer, at the end, does the same on a small scale for its own container.
 */
#include "game/composition/BaseSceneInstaller.h"

#include "platform/content/Template.h"
#include "platform/di/Container.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneQueries.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/images/ImageDownloader.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/lifecycle/instantiation/OrvaneDestroyer.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/IWaitingScreen.h"
#include "engine/prices/PricesParser.h"
#include "engine/services/Crashlytics.h"
#include "engine/services/HapticsService.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/features/chestroom/ChestRoomConfigBase.h"
#include "data/features/headshot/FakeEventsConfig.h"
#include "data/features/leagues/LeaguesConfig.h"
#include "data/features/perks/PerksBaseConfig.h"
#include "data/features/perks/ShopPerksBaseConfig.h"
#include "data/missions/MissionVariants.h"
#include "data/values/entities/EntityConfigs.h"
#include "data/values/store/BaseInAppPrices.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "services/achievements/AchievementsService.h"
#include "services/purchasing/Purchasing.h"
#include "game/ads/AdsInstall.h"
#include "game/analytics/AchievementsHandler.h"
#include "game/analytics/MorvikScreenAnalytics.h"
#include "game/analytics/TutorialFunnelAnalytics.h"
#include "game/analytics/UserAnalytics.h"
#include "game/analytics/reporters/ContractsAnalytics.h"
#include "game/analytics/reporters/CustomProfileAnalytics.h"
#include "game/analytics/reporters/DailyRewardsAnalytics.h"
#include "game/analytics/reporters/HeadshotEventAnalytics.h"
#include "game/analytics/reporters/InAppAnalytics.h"
#include "game/analytics/reporters/LiveEventAnalytics.h"
#include "game/analytics/reporters/LuckyWheelAnalytics.h"
#include "game/analytics/reporters/MissionAnalytics.h"
#include "game/analytics/reporters/MissionRewardClaimAnalytics.h"
#include "game/analytics/reporters/PerksAnalytics.h"
#include "game/analytics/reporters/PlaymodeAnalytics.h"
#include "game/analytics/reporters/RateUsAnalytics.h"
#include "game/analytics/reporters/ShopPerksAnalytics.h"
#include "game/analytics/reporters/SideJobAnalytics.h"
#include "game/analytics/reporters/SurveyAnalytics.h"
#include "game/analytics/reporters/WeaponAnalytics.h"
#include "game/clock/LocalTime.h"
#include "game/clock/ServerTime.h"
#include "game/composition/ConnectingScreenInstallerExtension.h"
#include "game/composition/GameModesInstallerExtension.h"
#include "game/config/DebugConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/WeaponReplacementsConfig.h"
#include "game/crosspromo/CrossPromoDialogScheduler.h"
#include "game/crosspromo/CrossPromoWeaponGranter.h"
#include "game/graphics/GraphicsQuality.h"
#include "game/graphics/MotionBlurHandler.h"
#include "game/graphics/RenderSettingsHandler.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/mission/MissionInstall.h"
#include "game/modes/ModesInstaller.h"
#include "game/notifications/NotificationsManager.h"
#include "game/player/PlayerInstall.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/NewGamePlusWelcomeHandler.h"
#include "game/player/chestroom/ChestRoomRewardIconProvider.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/offers/OfferAnalytics.h"
#include "game/player/offers/OrphanedOfferClaimHandler.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/player/sidejob/SideJobMissionReturnHandler.h"
#include "game/save/AutoSaver.h"
#include "game/save/UserDataHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/ShellInstaller.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/sync/account/UserAuth.h"
#include "game/tutorial/TutorialInstaller.h"
#include "game/ui/armory/weapons/ArmoryWeaponsInstaller.h"
#include "game/ui/claimprize/ClaimPrizeInstaller.h"
#include "game/ui/contracts/toasts/BlacklistContractRealtimeTracker.h"
#include "game/ui/contracts/toasts/BlacklistContractsNotifier.h"
#include "game/ui/dialogs/DialogsInstaller.h"
#include "game/ui/headshot/event2/PersonalRewardsProgressbar.h"
#include "game/ui/hud/HudInstaller.h"
#include "game/ui/league/LeagueInstaller.h"
#include "game/ui/loading/LoadingInstaller.h"
#include "game/ui/mainmenu/MainMenuInstaller.h"
#include "game/ui/markers/agents/MarkersInstaller.h"
#include "game/ui/menus/MenusInstaller.h"
#include "game/ui/missionresult/MissionResultInstall.h"
#include "game/ui/pause/PauseInstaller.h"
#include "game/ui/paymentsheet/PaymentSheetInstall.h"
#include "game/ui/perks/PerksInstaller.h"
#include "game/ui/popups/TryOfferGunMenuTriggerController.h"
#include "game/ui/popups/WeaponsOfferPopUpMenuHandler.h"
#include "game/ui/purchasing/UiPurchasingOverlay.h"
#include "game/ui/purchasing/UiPurchasingTooltips.h"
#include "game/ui/rateus/GoogleNativeRateUs.h"
#include "game/ui/rateus/NativeRateUsHandler.h"
#include "game/ui/rateus/NativeRateUsInvoker.h"
#include "game/ui/rateus/RateUsAvailabilityProvider.h"
#include "game/ui/topbar/TopBarInstaller.h"
#include "game/ui/widgets/WidgetsInstaller.h"

namespace Morvik
{

// Both scene installers are registered here, beside the code that gives them their bindings.
REGISTER_COMPONENT(CBaseSceneInstaller);
REGISTER_COMPONENT(CMainMenuInstaller);

namespace
{

/// The player model, after the tables that its leagues' and events' opponents are drawn from and the user analytics.
void InstallUser(Platform::CContainer& container)
{
    // The factory hands the container a new table that it then owns, and AsSingle keeps it to one.
    // The lambda ignores the container it is given, so the table needs no other binding to exist
    // first.
    container.Bind<ServerData::CLeaguesConfigBase>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CLeaguesConfig>(); })
        .AsSingle();
    // Bound by its base type like the leagues table, so users of the table do not depend on the
    // concrete class.
    container.Bind<ServerData::CFakeEventsConfigBase>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CFakeEventsConfig>(); })
        .AsSingle();
    // One object answers to both the class and its interface. It is not marked NonLazy, so it is
    // made when something first asks for it.
    container.Bind<CUserAnalytics, IUserAnalytics>().To<CUserAnalytics>().AsSingle();
    // Comes last so that the two opponent tables and the analytics are already bound when the
    // player model's own bindings arrive.
    InstallPlayer(container);
}

/// The features whose screens and rules are still to come, bound where they will live so that the order of the base
/// scene stays as it will be.
void InstallPendingFeatures(Platform::CContainer& container)
{
    // This list is installed after the player model, so a class that must hear the player's
    // announcement does not belong here. NonLazy marks the classes that have to exist without
    // anyone asking for them, such as those that only react to events.
    container.Bind<CPersonalRewardsProgressbar>().AsSingle().NonLazy();
    container.Bind<CUiPurchasingOverlay>().AsSingle().NonLazy();
    container.Bind<CUiPurchasingTooltips>().AsSingle().NonLazy();
    container.Bind<CCrossPromoDialogScheduler>().AsSingle().NonLazy();
    container.Bind<CBlacklistContractRealtimeTracker>().AsSingle().NonLazy();
    container.Bind<CCrossPromoWeaponGranter>().AsSingle().NonLazy();
    container.Bind<CSideJobMissionReturnHandler>().AsSingle().NonLazy();
    InstallClaimPrize(container);
    // One of three bindings in this function without NonLazy, along with the rate-us availability
    // provider and INativeRateUs: they are made on demand, for the class that needs them.
    container.Bind<CChestRoomRewardIconProvider>().AsSingle();
    container.Bind<CNewGamePlusWelcomeHandler>().AsSingle().NonLazy();
    container.Bind<COrphanedOfferClaimHandler>().AsSingle().NonLazy();
    container.Bind<CNativeRateUsInvoker>().AsSingle().NonLazy();
    container.Bind<CRateUsAvailabilityProvider>().AsSingle();
    container.Bind<CNativeRateUsHandler>().AsSingle().NonLazy();
    // Users ask for the interface, so another implementation can be put in by changing this
    // binding alone.
    container.Bind<INativeRateUs>().To<CGoogleNativeRateUs>().AsSingle();
    // From here to the end of the list come the analytics reporters, one for each feature. Each is
    // NonLazy: a reporter that waited to be resolved could miss what happened before that. A new
    // reporter needs the same mark.
    container.Bind<COfferAnalytics>().AsSingle().NonLazy();
    container.Bind<CSurveyAnalytics>().AsSingle().NonLazy();
    container.Bind<CPlaymodeAnalytics>().AsSingle().NonLazy();
    container.Bind<CRateUsAnalytics>().AsSingle().NonLazy();
    container.Bind<CWeaponAnalytics>().AsSingle().NonLazy();
    container.Bind<CMissionAnalytics>().AsSingle().NonLazy();
    container.Bind<CInAppAnalytics>().AsSingle().NonLazy();
    container.Bind<CHeadshotEventAnalytics>().AsSingle().NonLazy();
    container.Bind<CCustomProfileAnalytics>().AsSingle().NonLazy();
    container.Bind<CLuckyWheelAnalytics>().AsSingle().NonLazy();
    container.Bind<CMissionRewardClaimAnalytics>().AsSingle().NonLazy();
    container.Bind<CContractsAnalytics>().AsSingle().NonLazy();
    container.Bind<CLiveEventAnalytics>().AsSingle().NonLazy();
    container.Bind<CDailyRewardsAnalytics>().AsSingle().NonLazy();
    container.Bind<CPerksAnalytics>().AsSingle().NonLazy();
    container.Bind<CShopPerksAnalytics>().AsSingle().NonLazy();
    container.Bind<CSideJobAnalytics>().AsSingle().NonLazy();
}

} // namespace

// Adds nothing to the base class's start; the scene's own setup is in InstallBindings.
void CBaseSceneInstaller::Start()
{
    CInstallerScene::Start();
}

void CBaseSceneInstaller::InstallBindings()
{
    // The steps below all write into this one container, so a binding made by an early step is
    // there for the later ones.
    auto& container = Container();
    // The order is behaviour: the framework initialises in arrival order. Features that must hear the player's
    // announcement (achievements) are to be installed before InstallUser; the lazy player-results dispatcher and
    // duel-mode handler are to be resolved here, after the roots, so that their handlers exist before the first shot.
    container.Bind<CGraphicsQuality>().To<CGraphicsQuality>().AsSingle().NonLazy();
    // The blur and render settings handlers follow the graphics quality, so by arrival order the
    // quality is initialised before them.
    container.Bind<CMotionBlurHandler>().AsSingle().NonLazy();
    container.Bind<CRenderSettingsHandler>().AsSingle().NonLazy();
    // Game modes are bound even before the base class's bindings, so their place in the
    // initialisation order is ahead of the UI and the player model.
    CGameModesInstallerExtension::InstallGameModes(container);
    // The base class's bindings are not the first step here, unlike in CMainMenuInstaller: the
    // graphics and game modes above precede them. The call must stay, since this override replaces
    // the base version.
    CInstallerScene::InstallBindings();
    // The UI is bound ahead of the player model, so its features are initialised before the
    // player's. They cannot count on a player that is already set up at that point.
    InstallUi(container);
    // The player's settings ask for the notifications' switch as the player sets up, so its handler comes first.
    container.Bind<CNotificationsManager>().To<CNotificationsManager>().AsSingle().NonLazy();
    // The midnight timer answers the next local midnight, which the player asks for as it sets up.
    InstallShellBaseScene(container, Platform::FindInScene<CLazyStartupQueue>(Scene()));
    // Has to stay above InstallUser: below it, the handler would be initialised after the player
    // and miss the announcement.
    container.Bind<CAchievementsHandler>().AsSingle().NonLazy();
    InstallUser(container);
    InstallTutorials(container);
    // Sits between the tutorials and their manager, so by arrival order the funnel analytics is
    // initialised before what the manager's installer binds.
    container.Bind<CTutorialFunnelAnalytics>().AsSingle().NonLazy();
    InstallTutorialsManager(container);
    // The installers that also take Scene() get this installer's own scene, the same one that the
    // FindInScene calls here search.
    InstallAdsBaseScene(container, Scene());
    InstallPaymentSheet(container, Scene());
    InstallWidgets(container, Scene());
    // Bound by class and by interface to one object, as the user analytics is, but NonLazy, so it
    // exists even if nobody resolves it.
    container.Bind<CDoYouWantAdsAnalytics, IDoYouWantAdsAnalytics>().To<CDoYouWantAdsAnalytics>().AsSingle().NonLazy();
    CConnectingScreenInstallerExtension::InstallGameLoader(container);
    // The mission, result, menu, armory and league installers follow the player model, so features
    // they bind are initialised after the player's.
    InstallMissionBase(container);
    InstallMissionResult(container);
    InstallMainMenu(container, Scene());
    InstallArmoryWeapons(container);
    InstallLeagueUi(container);
    // Kept behind the finished features, so what it binds does not shift their order among
    // themselves.
    InstallPendingFeatures(container);
    // The try-offer-gun menu asks the scene's weapon offer schedule which rifle is due.
    if (auto* weaponsOffer = Platform::FindInScene<CWeaponsOfferPopUpMenuHandler>(Scene()))
    {
        // Binds the component that already lives in the scene instead of making a second one. If
        // the scene has none, no binding is made here, so a class that needs it depends on the
        // scene's content.
        container.Bind<CWeaponsOfferPopUpMenuHandler>().FromInstance(*weaponsOffer);
    }
    // The side-contract toasts live in the base scene, across game modes.
    if (auto* blacklistToasts = Platform::FindInScene<CBlacklistContractsNotifier>(Scene()))
    {
        // The same pattern as the weapon offer: the scene's own component is bound under its
        // concrete type, and only if it was found.
        container.Bind<CBlacklistContractsNotifier>().FromInstance(*blacklistToasts);
    }
    // The map's play button and the weapon-mission dialogs ask it before a mission, in every game mode.
    container.Bind<CTryOfferGunMenuTriggerController>().AsSingle();
}

// Binds the shared UI in one block, called from InstallBindings between the base class's bindings
// and the shell. The order inside counts as well: loading comes first, then the two services that
// make and destroy objects, then the menus, dialogs and HUD that appear during play.
void CBaseSceneInstaller::InstallUi(Platform::CContainer& container)
{
    InstallLoading(container, Scene());
    // Menus and HUDs are made from templates while the game runs.
    container.Bind<OrvaneEngine::OrvaneFramework::COrvaneInstantiator>().AsSingle();
    // Like the instantiator, it is bound once and without NonLazy, ahead of the installers for the
    // screens.
    container.Bind<OrvaneEngine::OrvaneFramework::COrvaneDestroyer>().AsSingle();
    InstallMenus(container, Scene());
    InstallDialogs(container);
    InstallPerksUi(container);
    InstallHud(container, Scene());
    InstallPauseMenu(container);
    InstallMarkers(container);
    // Only the shared part of the top bar; the main menu's part is added by CMainMenuInstaller in
    // its own container.
    InstallTopBar(container, Scene());
}

// The base class's bindings go in first, so they are in place when the top bar's main-menu part is
// added. The rest of the main menu is bound by the base scene through InstallMainMenu, not here.
void CMainMenuInstaller::InstallBindings()
{
    CInstallerScene::InstallBindings();
    InstallTopBarMainMenu(Container());
}

} // namespace Morvik
