/*
 * Declares the player object through which the rest of the game reaches the separate models of one
 * player's state. Inject receives the models and services, and the accessors hand the models out
 * again by dereferencing the reference members, so injection has to come before any of them is
 * used. Player data arrives by two routes: Setup takes a whole stored record, or null for a new
 * player, while ServerSetup takes the smaller part that comes with a connect answer. The private
 * methods deal with a mission request, a token request and a signal about processed hits.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

// The models are named by forward declaration, which is enough for references and keeps their
// headers out of this one. Code that calls a member on a returned model has to include that
// model's own header.
class CEnergyGenerator;
class CSignalGenerator;
class CUserAdsWatcher;
class IUserAnalytics;
class IUserAuth;
class CUserBonusValues;
class CUserChestRoom;
class CUserContracts;
class CUserDailyRewards;
class IPreloadedUserData;
class CUserDiorama;
class CUserExpirationOffers;
class CUserFakeEvents;
class CUserGameSettings;
class CUserGlobalVariables;
class CUserIdentification;
class CUserInfo;
class CUserLeagues;
class CUserLiveEvents;
class CUserOffers;
class CUserOwnedValueEntities;
class CUserPerks;
class CUserPlayModes;
class CUserPlayStyles;
class CUserProgress;
class CUserPurchases;
class CUserShopPerks;
class CUserSideJob;
class CUserSpendInfo;
class CUserWeapons;
// These types appear below just as references, pointers or a return type, so a declaration
// suffices here. GetHighestPlayedMission returns its response by value, so its definition needs
// the complete type.
struct CGetCompletedNormalMissionsRequest;
struct CGetCompletedNormalMissionsResponse;
struct CRefreshCommunicationTokenRequest;
struct CServerHitsProcessedSignal;
struct SServerUserData;
struct SUserData;

/// The player: one object that owns every sub-model of the player's state and fills them, in a fixed order, from
/// the local save or from the server's player record, then announces itself with CUserSetSignal.
class CUser final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Takes everything by reference, so a caller cannot leave a dependency out. The parameters run
    // in the same order as the reference members below; keeping the two lists in step makes an
    // added model easy to check.
    void Inject(CUserOwnedValueEntities& ownedValueEntities, CUserExpirationOffers& expirationOffers, CUserGlobalVariables& globalVariables,
                CUserIdentification& identification, CUserDailyRewards& dailyRewards, CUserFakeEvents& fakeEvents,
                CUserLiveEvents& liveEvents, CUserGameSettings& settings, CUserContracts& contracts, CUserChestRoom& chestRoom,
                CUserSideJob& sideJob, CUserDiorama& diorama, CUserSpendInfo& spendInfo, CUserPlayModes& playModes,
                CUserPurchases& purchases, CUserBonusValues& bonusValues, CUserProgress& progress, CUserLeagues& leagues,
                CUserWeapons& weapons, CUserInfo& info, CUserOffers& offers, IUserAuth& auth, CUserAdsWatcher& adsWatcher,
                CUserPerks& perks, CUserShopPerks& shopPerks, CUserPlayStyles& playStyles, IPreloadedUserData& userDataHandler,
                CEnergyGenerator& energyGenerator, CSignalGenerator& signalGenerator, IUserAnalytics& userAnalytics,
                OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;

    /// Sets the player up from stored data, or as a new player when there is none.
    void Setup(const SUserData* data);
    /// Applies the server's part of the connect answer; announces nothing.
    void ServerSetup(const SServerUserData& data);
    void FirstUserSetup();
    void SetUserTester();

    /// Set by the first Setup; never cleared.
    bool ValidData() const { return _validData; }

    // The accessors are const yet return mutable references: a const CUser protects the choice of
    // models, not their contents. Code that holds a const CUser&, as the mapper's conversions do,
    // can still change a model through it. None of them tests its reference first, so each relies
    // on injection having taken place.
    CUserOwnedValueEntities& OwnedValueEntities() const { return *_ownedValueEntities; }
    CUserExpirationOffers& ExpirationOffers() const { return *_expirationOffers; }
    CUserGlobalVariables& GlobalVariables() const { return *_globalVariables; }
    CUserIdentification& Identification() const { return *_identification; }
    CUserDailyRewards& DailyRewards() const { return *_dailyRewards; }
    CUserFakeEvents& FakeEvents() const { return *_fakeEvents; }
    CUserLiveEvents& LiveEvents() const { return *_liveEvents; }
    CUserGameSettings& Settings() const { return *_settings; }
    CUserContracts& Contracts() const { return *_contracts; }
    CUserChestRoom& ChestRoom() const { return *_chestRoom; }
    CUserSideJob& SideJob() const { return *_sideJob; }
    CUserDiorama& Diorama() const { return *_diorama; }
    CUserSpendInfo& SpendInfo() const { return *_spendInfo; }
    CUserPlayModes& PlayModes() const { return *_playModes; }
    CUserPurchases& Purchases() const { return *_purchases; }
    CUserBonusValues& BonusValues() const { return *_bonusValues; }
    CUserProgress& Progress() const { return *_progress; }
    CUserLeagues& Leagues() const { return *_leagues; }
    CUserWeapons& Weapons() const { return *_weapons; }
    CUserInfo& Info() const { return *_info; }
    CUserOffers& Offers() const { return *_offers; }
    IUserAuth& Auth() const { return *_auth; }
    CUserAdsWatcher& AdsWatcher() const { return *_adsWatcher; }
    CUserPerks& Perks() const { return *_perks; }
    CUserShopPerks& ShopPerks() const { return *_shopPerks; }
    CUserPlayStyles& PlayStyles() const { return *_playStyles; }
    CEnergyGenerator& EnergyGenerator() const { return *_energyGenerator; }
    CSignalGenerator& SignalGenerator() const { return *_signalGenerator; }

private:
    // Answers with a response object of its own, so the requester keeps nothing that points into
    // the player's campaign state.
    CGetCompletedNormalMissionsResponse GetHighestPlayedMission(const CGetCompletedNormalMissionsRequest& request);
    void RefreshCommunicationToken(const CRefreshCommunicationTokenRequest& request);
    void OnHitsProcessed(const CServerHitsProcessedSignal& signal);

    Platform::CServiceRef<CUserOwnedValueEntities> _ownedValueEntities;
    Platform::CServiceRef<CUserExpirationOffers> _expirationOffers;
    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<CUserIdentification> _identification;
    Platform::CServiceRef<CUserDailyRewards> _dailyRewards;
    Platform::CServiceRef<CUserFakeEvents> _fakeEvents;
    Platform::CServiceRef<CUserLiveEvents> _liveEvents;
    Platform::CServiceRef<CUserGameSettings> _settings;
    Platform::CServiceRef<CUserContracts> _contracts;
    Platform::CServiceRef<CUserChestRoom> _chestRoom;
    Platform::CServiceRef<CUserSideJob> _sideJob;
    Platform::CServiceRef<CUserDiorama> _diorama;
    Platform::CServiceRef<CUserSpendInfo> _spendInfo;
    Platform::CServiceRef<CUserPlayModes> _playModes;
    Platform::CServiceRef<CUserPurchases> _purchases;
    Platform::CServiceRef<CUserBonusValues> _bonusValues;
    Platform::CServiceRef<CUserProgress> _progress;
    Platform::CServiceRef<CUserLeagues> _leagues;
    Platform::CServiceRef<CUserWeapons> _weapons;
    Platform::CServiceRef<CUserInfo> _info;
    Platform::CServiceRef<CUserOffers> _offers;
    Platform::CServiceRef<IUserAuth> _auth;
    Platform::CServiceRef<CUserAdsWatcher> _adsWatcher;
    Platform::CServiceRef<CUserPerks> _perks;
    Platform::CServiceRef<CUserShopPerks> _shopPerks;
    Platform::CServiceRef<CUserPlayStyles> _playStyles;
    // Starts false through its initialiser, so ValidData gives a defined answer even before any
    // data has been set up. It says nothing about whether the references have been injected.
    bool _validData = false;
    // The preloaded data, the analytics and the event bus have no accessor, unlike the other
    // references: they are for the player's own methods, and outside code cannot get them through
    // CUser.
    Platform::CServiceRef<IPreloadedUserData> _userDataHandler;
    Platform::CServiceRef<CEnergyGenerator> _energyGenerator;
    Platform::CServiceRef<CSignalGenerator> _signalGenerator;
    Platform::CServiceRef<IUserAnalytics> _userAnalytics;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
};

} // namespace Morvik
