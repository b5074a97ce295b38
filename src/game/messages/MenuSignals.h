#pragma once

#include "engine/events/EventBusSignal.h"
#include "platform/core/EnumNames.h"

namespace Morvik
{

enum class EHintType : int;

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

/// A menu that covers the whole screen has opened: the HUD hides while any such menu is open.
struct COpenFullscreenMenuRequest
{
};

/// A full-screen menu starts to close.
struct CCloseFullscreenMenuRequest
{
};

} // namespace Morvik
