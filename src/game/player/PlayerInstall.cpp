/*
 * Registers the player model's classes with the dependency container, each as one shared instance.
 * Classes are bound in one of two ways: lazily, to be made when something first asks for them, or
 * with NonLazy, to be made even if nothing does. The second suits classes that work by listening,
 * since they can hear nothing before they exist. Some are also bound under an interface, so that
 * their users need not know the class.
 */
#include "game/player/PlayerInstall.h"

#include "platform/di/Container.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "engine/images/ImageDownloader.h"
#include "engine/services/HapticsService.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/features/chestroom/ChestRoomConfigBase.h"
#include "data/features/headshot/FakeEventsConfigBase.h"
#include "data/features/perks/PerksBaseConfig.h"
#include "data/features/perks/ShopPerksBaseConfig.h"
#include "data/values/entities/EntityConfigs.h"
#include "data/values/store/BaseInAppPrices.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "services/purchasing/Purchasing.h"
#include "game/clock/LocalTime.h"
#include "game/clock/ServerTime.h"
#include "game/config/DebugConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/WeaponReplacementsConfig.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/player/IPreloadedUserData.h"
#include "game/player/IUserAnalytics.h"
#include "game/player/IUserAuth.h"
#include "game/player/User.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/avatars/ProfilePicturesManager.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/campaign/CampaignLocationChoiceProvider.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/ChestRoomUnlock.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/ContractFactory.h"
#include "game/player/contracts/LiveEventKillContractsHandler.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/ConsumableTransactionAggregator.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/holdings/EnergyManager.h"
#include "game/player/holdings/MissionEntryRefund.h"
#include "game/player/holdings/OwnedEntityFactory.h"
#include "game/player/holdings/SignalGenerator.h"
#include "game/player/holdings/SignalManager.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/info/UserInfo.h"
#include "game/player/info/UserSpendInfo.h"
#include "game/player/leagues/LeagueFactory.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/offers/AdTrayOffer.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/TreasureJourneyOffers.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/offers/UserWeaponOffers.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/purchases/DailyOfferClaims.h"
#include "game/player/purchases/PremiumRifleGrants.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/rewards/UserRewardsGenerator.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/WeaponReplacementProvider.h"

namespace Morvik
{

namespace PlayerInstallDetail
{

// Folds over the comma operator, so BindSingles<A, B>(container) binds A to itself and then B to
// itself, each as a single instance. The word template before To is required because the type that
// Bind returns depends on T. No NonLazy is added, so a class that has to exist without being asked
// for needs a binding of its own.
template <class... T>
void BindSingles(Platform::CContainer& container)
{
    (container.Bind<T>().template To<T>().AsSingle(), ...);
}

} // namespace PlayerInstallDetail

void InstallPlayer(Platform::CContainer& container)
{
    using PlayerInstallDetail::BindSingles;
    // One binding with two keys: a request for the interface and a request for the class reach the
    // same instance, and so share its state.
    container.Bind<IUnlockConditionManager, CUnlockConditionManager>().To<CUnlockConditionManager>().AsSingle();
    BindSingles<CChestRoomUnlock>(container);
    container.Bind<IContractFactory, CContractFactory>().To<CContractFactory>().AsSingle();
    // Lazy bindings: listing a class here does not create it. Its header has to be included above,
    // since a forward declaration is not enough for the container to construct it.
    BindSingles<CUserGlobalVariables, CNewGamePlusProvider, CCampaignLocationChoiceProvider, CChapterVariantProvider,
                CUnclaimedMissionRewards, CUserPlayModes, CSoftCurrencyInflationHandler, CUserSideJob, CEnergyManager, CSignalManager,
                COwnedEntityFactory, CWeaponReplacementProvider, CUserWeapons, CUserOffers, CUserOwnedValueEntities,
                CConsumableTransactionAggregator>(container);
    BindSingles<CUserExpirationOffers, CUserIdentification, CUserDailyRewards, CUserFakeEvents, CUserLiveEvents, CUserGameSettings,
                CUserContracts, CUserChestRoom, CUserDiorama, CUserSpendInfo, CFreePurchaseData, CAdTrayPurchaseData, CUserPurchases,
                CUserBonusValues, CUserProgress, CUserLeagues, CUserInfo, CUserAdsWatcher, CUserPerks, CUserShopPerks, CUserPlayStyles,
                CEnergyGenerator, CSignalGenerator>(container);
    // Bound under their own classes only and not under IOffer, so a user has to name the one it
    // wants.
    BindSingles<CFreeOffer, CAdTrayOffer, CTreasureJourneyOffers>(container);
    // Nothing asks for the weapon offers; the tray icons and pop-ups read them once they exist.
    container.Bind<CUserWeaponOffers>().AsSingle().NonLazy();
    // Nothing asks for it either: it only hears of spends and loads.
    container.Bind<CMissionEntryRefund>().AsSingle().NonLazy();
    // The pictures config is made by the container like the classes beside it, not handed in as an
    // existing object.
    BindSingles<CProfilePicturesConfig, CProfilePicturesManager, COpponentAvatarGenerator, CUserRewardsGenerator>(container);
    container.Bind<ILeagueFactory, CLeagueFactory>().To<CLeagueFactory>().AsSingle();
    // Both stay lazy, unlike the event handler bound last, so they come to exist only when
    // something needs them.
    BindSingles<CHeadshotManiaFakeEvent, CHeadshotManiaPrizeManager>(container);
    // Created without a request. Whatever the player takes in is made along with it, even where
    // its own binding is lazy.
    container.Bind<CUser>().To<CUser>().AsSingle().NonLazy();
    // Nothing asks for it: it hears of the subscription and of chapters reached.
    container.Bind<CPremiumRifleGrants>().AsSingle().NonLazy();
    // Lazy although its neighbours are not: it is made once something asks for the listing.
    BindSingles<CArmoryWeaponListing>(container);
    // Without NonLazy this handler would exist only from the first request for it, and could
    // handle nothing until then.
    container.Bind<CLiveEventKillContractsHandler>().AsSingle().NonLazy();
    // The headshot event's schedule runs once the player is set up.
    container.Bind<CHeadshotManiaEventHandler>().AsSingle().NonLazy();
}

} // namespace Morvik
