#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "data/campaign/CampaignIds.h"
#include "game/messages/tutorial/ITutorialManager.h"

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace ServerData
{
class CCampaignChapterConfig;
class CMissionConfig;
enum class EWeaponId : int;
} // namespace ServerData

namespace Morvik
{

class CNewGamePlusProvider;
class CUser;
class IRemoteConfig;

/// Opens the lucky wheel before a campaign mission, from the first chapter's seventh mission on, at most once between
/// two won missions and never while a bonus won on it is still unspent. When it opens its menu the menu loads the
/// mission itself once the player is done there; otherwise the caller loads it.
class CLuckyWheelMenuTrigger final
{
public:
    static constexpr ServerData::EChapterId ShowAfterChapter = ServerData::EChapterId::Chapter1;
    /// The number, counted from 1, of the first mission of that chapter that brings the wheel.
    static constexpr int ShowAfterMission = 7;

    /// Without a tutorial manager no tutorial counts as running.
    void Inject(CNewGamePlusProvider& newGamePlus, ITutorialManager* tutorialManager, IRemoteConfig& remoteConfig,
                OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IMenuManager& menuManager, CUser& user);

    /// The wheel's own rules for that mission; says nothing of whether its screen exists.
    bool CanOpen(const ServerData::CCampaignChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig) const;
    /// True only when it asked for its menu, which then starts the mission.
    bool TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig) const;
    /// The same, for a mission played with a rifle other than the one in hand.
    bool TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig,
                     ServerData::EWeaponId weaponId, int weaponTier, bool isWeaponPreview) const;

private:
    bool CanShowMenu(const ServerData::CCampaignChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig) const;

    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    ITutorialManager* _tutorialManager = nullptr;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<CUser> _user;
};

} // namespace Morvik
