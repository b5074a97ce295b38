#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBusSignal.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/HintType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CObject;
}

namespace ServerData
{
enum class EAdPlacement : int;
enum class EGlobalVariable : int;
enum class EWeaponId : int;
class IValueEntity;
} // namespace ServerData

namespace Tessaro
{
enum class EAdUnit : int;
}

namespace Morvik
{

class IOffer;
using Tessaro::EAdUnit;

/// Every screen of the game by its menu id. The numbers are stable: layouts, scenes and saved tutorial steps use them.
enum class EMenuId : int
{
    None = 0,
    MissionResultMenu = 1,
    DialogMenu = 2,
    SettingsMenu = 3,
    SelectLanguageMenu = 4,
    PauseMenu = 5,
    NotEnoughEnergy = 6,
    RateUsMenu = 7,
    NotEnoughCurrency = 8,
    SaveProgressMenu = 9,
    ChooseSaveAuth = 10,
    PopUpOfferMenu = 11,
    PrivacyPolicy = 12,
    TutorialCommentator = 13,
    TutorialShootHelper = 14,
    ChapterCleared = 15,
    SubscriptionTryGunMenu = 16,
    SubscriptionOfferMenu = 17,
    HeadshotEventMenu = 18,
    HeadshotQueueMenu = 19,
    HeadshotEventRewardDialogMenu = 20,
    ClaimPrizeMenu = 21,
    EditorTriggerOverlayMenu = 22,
    ExplanationMenu = 23,
    ContractsMenu = 24,
    LuckyWheelMenu = 25,
    EditProfileMenu = 26,
    DailyRewardsMenu = 27,
    DuelMatchmakingSearchOpponentMenu = 28,
    DuelMissionResultMenu = 29,
    SelectProfileAvatarMenu = 30,
    HeadshotEvent2Menu = 31,
    UnlockFeatureMenu = 32,
    TutorialLeagueMenu = 33,
    LeaguePromotedMenu = 34,
    LeaguePopUpMenu = 35,
    SkipItsPopUpMenu = 36,
    SkipItsTiredPopUpMenu = 37,
    ChaptersPreviewMenu = 38,
    BubbleOfferMenu = 39,
    WeaponPopUpOfferMenu = 40,
    TryOfferGunMenu = 41,
    GoldenPackPopUpMenu = 42,
    BankBundlePopUpMenu = 43,
    SurveyMenu = 44,
    LiveEventExclusiveRewardMenu = 45,
    DoYouWantAdsPopUpMenu = 46,
    PerksPopUpMenu = 47,
    BlacklistEventMenu = 48,
    BlacklistEventRewardDialogMenu = 50,
    CrossPromoRewardsMenu = 51,
    CrossPromoPopUpMenu = 52,
    MethodsMenu = 53,
    ChestRoomMenu = 54,
    CampaignLocationChoiceMenu = 55,
    SideJobMenu = 56,
    SideJobCareerRewardsMenu = 57,
    DioramaMenu = 58,
};
ENUM_NAMES(EMenuId, None, MissionResultMenu, DialogMenu, SettingsMenu, SelectLanguageMenu, PauseMenu, NotEnoughEnergy, RateUsMenu,
           NotEnoughCurrency, SaveProgressMenu, ChooseSaveAuth, PopUpOfferMenu, PrivacyPolicy, TutorialCommentator, TutorialShootHelper,
           ChapterCleared, SubscriptionTryGunMenu, SubscriptionOfferMenu, HeadshotEventMenu, HeadshotQueueMenu,
           HeadshotEventRewardDialogMenu, ClaimPrizeMenu, EditorTriggerOverlayMenu, ExplanationMenu, ContractsMenu, LuckyWheelMenu,
           EditProfileMenu, DailyRewardsMenu, DuelMatchmakingSearchOpponentMenu, DuelMissionResultMenu, SelectProfileAvatarMenu,
           HeadshotEvent2Menu, UnlockFeatureMenu, TutorialLeagueMenu, LeaguePromotedMenu, LeaguePopUpMenu, SkipItsPopUpMenu,
           SkipItsTiredPopUpMenu, ChaptersPreviewMenu, BubbleOfferMenu, WeaponPopUpOfferMenu, TryOfferGunMenu, GoldenPackPopUpMenu,
           BankBundlePopUpMenu, SurveyMenu, LiveEventExclusiveRewardMenu, DoYouWantAdsPopUpMenu, PerksPopUpMenu, BlacklistEventMenu,
           BlacklistEventRewardDialogMenu, CrossPromoRewardsMenu, CrossPromoPopUpMenu, MethodsMenu, ChestRoomMenu,
           CampaignLocationChoiceMenu, SideJobMenu, SideJobCareerRewardsMenu, DioramaMenu)

/// Open that menu, or close it when it is open. With CloseCurrent the topmost menu is closed first.
struct COpenMenuSignal final : OrvaneEngine::IEventBusSignal
{
    explicit COpenMenuSignal(EMenuId menuId, bool closeCurrent = false) : MenuId(menuId), CloseCurrent(closeCurrent) {}

    EMenuId MenuId;
    bool CloseCurrent;
};

/// Close that menu when it is active. Dialog contents close the dialog menu with it.
struct CCloseMenuSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CCloseMenuSignal(EMenuId menuId) : MenuId(menuId) {}

    EMenuId MenuId;
};

/// Close every active menu.
struct CCloseAllMenusSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Open the explanation menu with that hint.
struct COpenExplanationMenuSignal final : OrvaneEngine::IEventBusSignal
{
    explicit COpenExplanationMenuSignal(EHintType hintType) : HintType(hintType) {}

    EHintType HintType;
};

/// Offer a subscriber's rifle for that mission.
struct COpenSubscriptionTryGunMenuSignal final : OrvaneEngine::IEventBusSignal
{
    explicit COpenSubscriptionTryGunMenuSignal(SMissionPlayData missionData) : MissionData(missionData) {}

    SMissionPlayData MissionData;
};

/// What a skip-its pop-up takes over from an ad buy button: the advert it stands in for, and the two callbacks that
/// say how that advert went. Each pop-up has its own signal, as each opens its own menu.
struct CSkipItsPackMenuSignal : OrvaneEngine::IEventBusSignal
{
    CSkipItsPackMenuSignal(ServerData::EAdPlacement adPlacement, EAdUnit adUnit, std::function<void()> onAdSuccess,
                           std::function<void()> onAdFail)
        : AdPlacement(adPlacement), AdUnit(adUnit), OnAdSuccess(std::move(onAdSuccess)), OnAdFail(std::move(onAdFail))
    {
    }

    ServerData::EAdPlacement AdPlacement;
    EAdUnit AdUnit;
    std::function<void()> OnAdSuccess;
    std::function<void()> OnAdFail;
};

/// Offer the special skip-its pack in place of an advert.
struct COpenSkipItsSpecialPackMenuSignal final : CSkipItsPackMenuSignal
{
    using CSkipItsPackMenuSignal::CSkipItsPackMenuSignal;
};

/// Offer skip-its to a player who keeps failing, in place of an advert.
struct COpenSkipItsTiredPackMenuSignal final : CSkipItsPackMenuSignal
{
    using CSkipItsPackMenuSignal::CSkipItsPackMenuSignal;
};

/// Ask which account keeps the progress; from the avatar menu, hand back to it when done.
struct COpenChooseSaveAuthMenuSignal final : OrvaneEngine::IEventBusSignal
{
    explicit COpenChooseSaveAuthMenuSignal(bool changeAvatarMenuProvided = false, std::function<void()> onComplete = {})
        : ChangeAvatarMenuProvided(changeAvatarMenuProvided), OnComplete(std::move(onComplete))
    {
    }

    bool ChangeAvatarMenuProvided;
    std::function<void()> OnComplete;
};

/// Show the bank bundle offer, pulsing from its tray icon.
struct COpenBankBundlePopUpSignal final : OrvaneEngine::IEventBusSignal
{
    COpenBankBundlePopUpSignal(Platform::CRef<Platform::CObject> trayIconTransform, std::shared_ptr<IOffer> offer,
                               Platform::CRef<Platform::CObject> overridePulseTransform = {})
        : TrayIconTransform(trayIconTransform), Offer(std::move(offer)), OverridePulseTransform(overridePulseTransform)
    {
    }

    Platform::CRef<Platform::CObject> TrayIconTransform;
    std::shared_ptr<IOffer> Offer;
    Platform::CRef<Platform::CObject> OverridePulseTransform;
};

/// The player lacks currency for a purchase: show what is missing and how to get it.
struct CNotEnoughCurrencySignal final : OrvaneEngine::IEventBusSignal
{
    CNotEnoughCurrencySignal(std::shared_ptr<ServerData::IValueEntity> totalCurrencyRequired, std::function<void()> buyCurrencyAction)
        : TotalCurrencyRequired(std::move(totalCurrencyRequired)), BuyCurrencyAction(std::move(buyCurrencyAction))
    {
    }

    std::shared_ptr<ServerData::IValueEntity> TotalCurrencyRequired;
    std::function<void()> BuyCurrencyAction;
};

/// A chapter of the campaign was cleared at that tier.
struct CChapterClearedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CChapterClearedSignal(int chapterTier) : ChapterTier(chapterTier) {}

    int ChapterTier;
};

/// Spin the lucky wheel before that mission, with the player's rifle or another.
struct COpenLuckyWheelMenuSignal final : OrvaneEngine::IEventBusSignal
{
    explicit COpenLuckyWheelMenuSignal(SMissionPlayData missionData) : MissionData(missionData) {}
    COpenLuckyWheelMenuSignal(SMissionPlayData missionData, ServerData::EWeaponId weaponId, int weaponTier, bool isWeaponPreview)
        : MissionData(missionData), HasWeaponOverride(true), WeaponId(weaponId), WeaponTier(weaponTier), IsWeaponPreview(isWeaponPreview)
    {
    }

    SMissionPlayData MissionData;
    bool HasWeaponOverride = false;
    ServerData::EWeaponId WeaponId{};
    int WeaponTier = 0;
    bool IsWeaponPreview = false;
};

/// Ask for the survey at that address; the variable remembers the answer.
struct COpenSurveyMenuSignal final : OrvaneEngine::IEventBusSignal
{
    COpenSurveyMenuSignal(ServerData::EGlobalVariable saveVariable, std::string urlLink)
        : SaveVariable(saveVariable), UrlLink(std::move(urlLink))
    {
    }

    ServerData::EGlobalVariable SaveVariable;
    std::string UrlLink;
};

/// The player pressed the survey pop-up's start button.
struct CSurveyMenuButtonClicked final : OrvaneEngine::IEventBusSignal
{
};

/// Show an offer as a pop-up; a subscription offer gets its own menu.
struct COpenPopUpOfferMenuSignal final : OrvaneEngine::IEventBusSignal
{
    COpenPopUpOfferMenuSignal(std::shared_ptr<IOffer> offer, Platform::CRef<Platform::CObject> trayIconSource = {},
                              bool pulseNoAdsIcon = false)
        : Offer(std::move(offer)), TrayIconSource(trayIconSource), PulseNoAdsIcon(pulseNoAdsIcon)
    {
    }

    std::shared_ptr<IOffer> Offer;
    Platform::CRef<Platform::CObject> TrayIconSource;
    bool PulseNoAdsIcon;
};

/// Offer a rifle for sale as a pop-up.
struct COpenWeaponPopUpOfferMenuSignal final : OrvaneEngine::IEventBusSignal
{
    explicit COpenWeaponPopUpOfferMenuSignal(std::shared_ptr<IOffer> offer) : Offer(std::move(offer)) {}

    std::shared_ptr<IOffer> Offer;
};

/// Let the player try an offered rifle in that mission.
struct COpenTryOfferGunPopUpMenuSignal final : OrvaneEngine::IEventBusSignal
{
    COpenTryOfferGunPopUpMenuSignal(SMissionPlayData missionData, std::shared_ptr<IOffer> offer)
        : MissionData(missionData), Offer(std::move(offer))
    {
    }

    SMissionPlayData MissionData;
    std::shared_ptr<IOffer> Offer;
};

/// An offer pop-up finished closing; the scheduler stores when the offer last popped up.
struct CPopUpOfferMenuClosedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPopUpOfferMenuClosedSignal(std::shared_ptr<IOffer> offer) : Offer(std::move(offer)) {}

    std::shared_ptr<IOffer> Offer;
};

/// A screen shows these offers to the player.
struct CShowPopUpOffersSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CShowPopUpOffersSignal(std::vector<std::shared_ptr<IOffer>> offers) : Offers(std::move(offers)) {}

    std::vector<std::shared_ptr<IOffer>> Offers;
};

/// Show the offer of that guid as a pop-up now.
struct CForcePopUpOfferSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CForcePopUpOfferSignal(std::string offerGuid) : OfferGuid(std::move(offerGuid)) {}

    std::string OfferGuid;
};

/// Ask whether the player wants to keep playing with adverts.
struct COpenDoYouWantAdsMenuSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Where the phone's own rating prompt cannot show (a development build), the prompt's place is taken by the trigger
/// overlay menu, which names it.
struct CNativeRateUsEditorSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The trigger overlay's complete button was pressed.
struct CEditorTriggerOverlayCloseSignal final : OrvaneEngine::IEventBusSignal
{
};

/// A menu that covers the whole screen has opened: the HUD hides while any such menu is open.
struct COpenFullscreenMenuRequest
{
};

/// A full-screen menu starts to close.
struct CCloseFullscreenMenuRequest
{
};

// Buy buttons

/// Offer the golden pack when the store has gold offers; otherwise run the fallback.
struct CTryOpenGoldenPackMenuSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CTryOpenGoldenPackMenuSignal(std::function<void()> fallback) : FallbackAction(std::move(fallback)) {}

    std::function<void()> FallbackAction;
};

} // namespace Morvik
