#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "data/campaign/CampaignIds.h"

#include <array>
#include <utility>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CCampaignChapterConfig;
class CMissionConfig;
} // namespace ServerData

namespace Morvik
{

class CNewGamePlusProvider;
class CUser;
struct CDebugConfig;

/// Lets the player try the subscriber's rifle before a few chosen campaign missions. When it opens its menu the menu
/// starts the mission once the player has chosen, and the subscription offer follows back on the map. A subscriber
/// is asked nothing: the mission starts as any other.
class CSubscriptionTryGunMenuTriggerController final
{
public:
    /// A chapter and the number of one of its missions, counted from 1.
    using STrigger = std::pair<ServerData::EChapterId, int>;

    /// The missions that open the menu, in order.
    static constexpr std::array<STrigger, 6> Triggers{{{ServerData::EChapterId::Chapter1, 6},
                                                       {ServerData::EChapterId::Chapter1, 11},
                                                       {ServerData::EChapterId::Chapter2, 6},
                                                       {ServerData::EChapterId::Chapter2, 11},
                                                       {ServerData::EChapterId::Chapter3, 8},
                                                       {ServerData::EChapterId::Chapter3, 15}}};
    /// The number of the first of them: subscription offers pop up on the main menu only from this many completed
    /// campaign missions on.
    static constexpr int FirstMissionTierForPopUp = Triggers.front().second;

    /// Without the build's debug settings the pop-ups are on.
    void Inject(CNewGamePlusProvider& newGamePlus, OrvaneEngine::IEventBus& eventBus, CUser& user, CDebugConfig* debugConfig);

    /// True when it opened its menu; the caller then leaves the mission to it.
    bool TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig) const;
    static bool CheckForTriggers(ServerData::EChapterId chapterId, int missionNumber);

private:
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    CDebugConfig* _debugConfig = nullptr;
};

} // namespace Morvik
