/*
 * Takes a mission's scenes from its client config and leaves its preparation to whoever handles
 * the request on the event bus.
 */
#include "game/messages/modes/GameModeData.h"

#include "engine/events/EventBus.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/SceneConfig.h"

namespace Morvik
{

std::vector<ESceneId> CGamePlayMode::AdditionalScenes() const
{
    return {ClientMissionConfig().LocationId, ClientMissionConfig().SceneId};
}

Platform::CTask<> CGamePlayMode::StartAsync(OrvaneEngine::IEventBus& eventBus, Platform::CCancellationToken token)
{
    // A shared_ptr must already own this mode, or shared_from_this throws std::bad_weak_ptr.
    return eventBus.ProcessTaskAsync(CPreparePlayModeRequest(shared_from_this()), std::move(token));
}

} // namespace Morvik
