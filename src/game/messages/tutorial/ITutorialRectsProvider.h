#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

/// The controls a tutorial may point at, named so that a tutorial finds a button without knowing its screen.
/// The numbers are stable; 4 is not used.
enum class ETutorialRect : int
{
    None = 0,
    MainMenuPlayButton = 1,
    DialogMenuUpgradeWeaponButton = 2,
    ArmoryUpgradeWeaponPartButton = 3,
    DialogMenuPlayMissionButton = 5,
    DialogMenuWeaponUpgradeNeededTable = 6,
    DialogMenuWeaponReadyTable = 7,
    PurchaseWeaponButtonInArmoury = 8,
    EquipWeaponButtonInArmoury = 9,
    DefenceMapMarker = 10,
    NotEnoughCurrenciesMenuMissionButton = 11,
    HeadshotEventTrayIcon = 12,
    ContractsTrayIcon = 13,
    DailyRewardsTrayIcon = 14,
    ArmoryTabButton = 15,
    DuelMapMarker = 16,
    MapTabButton = 17,
    UpgradeWeaponArmoryButton = 18,
    LeagueTabButton = 19,
    WorldRankingButton = 20,
    ChaptersPreviewPlayButton = 21,
    ArmoryUpgradeWeaponMaxButton = 22,
    BankBundleTrayIcon = 23,
    BanBundlePulseTransform = 24,
    LiveEventTrayIcon = 25,
    PerksTabButton = 26,
    FirstPerkActivateButton = 27,
    SideJobTrayIcon = 28,
    GamePlayReloadButton = 29,
    GamePlayScopeZoomButton = 30,
    DioramaBuildButton = 31,
    DioramaCloseMenuButton = 32,
};
ENUM_NAMES(ETutorialRect, None, MainMenuPlayButton, DialogMenuUpgradeWeaponButton, ArmoryUpgradeWeaponPartButton,
           DialogMenuPlayMissionButton, DialogMenuWeaponUpgradeNeededTable, DialogMenuWeaponReadyTable, PurchaseWeaponButtonInArmoury,
           EquipWeaponButtonInArmoury, DefenceMapMarker, NotEnoughCurrenciesMenuMissionButton, HeadshotEventTrayIcon, ContractsTrayIcon,
           DailyRewardsTrayIcon, ArmoryTabButton, DuelMapMarker, MapTabButton, UpgradeWeaponArmoryButton, LeagueTabButton,
           WorldRankingButton, ChaptersPreviewPlayButton, ArmoryUpgradeWeaponMaxButton, BankBundleTrayIcon, BanBundlePulseTransform,
           LiveEventTrayIcon, PerksTabButton, FirstPerkActivateButton, SideJobTrayIcon, GamePlayReloadButton, GamePlayScopeZoomButton,
           DioramaBuildButton, DioramaCloseMenuButton)

/// The registry of named controls: screens register their controls under an id (usually with a
/// CUiTutorialRectElement on the control), and tutorials, the touch input and a few screens look them up.
class ITutorialRectsProvider
{
public:
    virtual ~ITutorialRectsProvider() = default;

    /// Registers the rect under the id, or replaces the rect an id had.
    virtual void AddRect(ETutorialRect id, Platform::CRectTransform* rect) = 0;
    /// The registered rect, or null (also once the registered control is gone).
    virtual Platform::CRectTransform* GetRect(ETutorialRect id) const = 0;
    /// Completes with the rect as soon as a screen registers one under the id, checking once a frame. It has no
    /// time-out of its own: a caller that cannot wait forever cancels it.
    virtual Platform::CTask<Platform::CRef<Platform::CRectTransform>> GetRectAsync(ETutorialRect id) = 0;
    /// The first id, in the order of registration, under which this rect is registered; None when it is not.
    virtual ETutorialRect GetRectIdOrNone(const Platform::CRectTransform& rect) const = 0;
};

} // namespace Morvik
