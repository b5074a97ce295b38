#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/events/EventBusSignal.h"

#include <cstdint>
#include <vector>

namespace ServerData
{
enum class EChapterId : std::int32_t;
enum class EWeaponId : int;
} // namespace ServerData

namespace Morvik
{

class CUiAgent;
class CWeaponStatCard;
enum class EMainMenuHudTabId : int;

/// Switch the main-menu HUD to that tab.
struct COpenMainMenuTabCommandSignal final : OrvaneEngine::IEventBusSignal
{
    explicit COpenMainMenuTabCommandSignal(EMainMenuHudTabId tabId) : TabId(tabId) {}

    EMainMenuHudTabId TabId;
};

struct CMainMenuHudTabSwitchedSignal final : OrvaneEngine::IEventBusSignal
{
    CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId openedTab, EMainMenuHudTabId closedTab) : ClosedTab(closedTab), OpenedTab(openedTab) {}

    EMainMenuHudTabId ClosedTab;
    EMainMenuHudTabId OpenedTab;
};

/// The tab switch animation starts.
struct CMainMenuTabAnimationStartSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The tab switch animation completed.
struct CMainMenuTabAnimationCompleteSignal final : OrvaneEngine::IEventBusSignal
{
};

/// An enemy's screen marker was set up or hidden, so the count of enemies still marked may have changed.
struct CUiEnemyChanged final : OrvaneEngine::IEventBusSignal
{
};

/// Asks for the screen markers now handed out over the mission's actors.
struct CGetActiveUiEnemyCollectionRequest
{
};

struct CGetActiveUiEnemyCollectionResponse
{
    /// The collection's own list, in the order the markers were handed out: it changes as markers come and go.
    const std::vector<Platform::CRef<CUiAgent>>* ActiveEnemies = nullptr;
};

/// Shows or hides the build and session label.
struct CSetActiveSessionInfoTask
{
    bool State = false;
};

/// Open the no-ads offer, saying whether the do-you-want-ads prompt led there.
struct COpenNoAdsMenuSignal final : OrvaneEngine::IEventBusSignal
{
    COpenNoAdsMenuSignal() = default;
    explicit COpenNoAdsMenuSignal(bool isFromDoYouWantAdsMenu) : IsFromDoYouWantAdsMenu(isFromDoYouWantAdsMenu) {}

    bool IsFromDoYouWantAdsMenu = false;
};

/// The campaign map now shows another chapter.
struct CCampaignChapterChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CCampaignChapterChangedSignal(ServerData::EChapterId chapterId) : ChapterId(chapterId) {}

    ServerData::EChapterId ChapterId;
};

/// The armoury's weapon panel bought a rifle.
struct CArmoryWeaponBoughtSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CArmoryWeaponBoughtSignal(ServerData::EWeaponId weaponId) : WeaponId(weaponId) {}

    ServerData::EWeaponId WeaponId;
};

/// A weapon stat card opened its description; the others close theirs.
struct CWeaponStatDescriptionOpenedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CWeaponStatDescriptionOpenedSignal(CWeaponStatCard* sender) : Sender(sender) {}

    CWeaponStatCard* Sender;
};

/// A blacklist contract card has stamped its claim: the event's contract list sorts itself again.
struct CBlacklistContractsResortSignal final : OrvaneEngine::IEventBusSignal
{
};

} // namespace Morvik
