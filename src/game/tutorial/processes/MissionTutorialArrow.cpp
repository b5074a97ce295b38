/*
 * Shows and hides the tutorial arrow by sending signals on the event bus handed in, and releases
 * subscriptions for its callers. It keeps no state of its own, so the caller holds the target and
 * the ids.
 */
#include "game/tutorial/processes/MissionTutorialArrow.h"

#include "engine/events/EventBus.h"
#include "game/camera/GameCameraController.h"
#include "game/messages/GameplayRequests.h"
#include "game/messages/TutorialSignals.h"
#include "game/messages/TutorialTargets.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

namespace Morvik::MissionTutorialArrow
{

void ShowAt(OrvaneEngine::IEventBus& eventBus, Platform::CObject& target, Platform::vec3 worldOffset)
{
    auto camera = eventBus.ProcessTask<CGetGameplayCameraTask, CGetGameplayCameraResult>();
    if (!camera || !camera->CameraController)
    {
        // With no camera to view the target through, no signal goes out and an arrow already shown
        // is left as it is.
        return;
    }
    eventBus.Send(CShowTutorialArrowSignal(
        std::make_shared<CWorldTransformTutorialTarget>(target, worldOffset, camera->CameraController->BaseCamera()),
        ETutorialArrowDirection::PointDown));
}

void Hide(OrvaneEngine::IEventBus& eventBus)
{
    eventBus.Send(CHideTutorialArrowSignal());
}

void Unsubscribe(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::SSubscriptionId& id)
{
    if (id)
    {
        eventBus.Unsubscribe(id);
        // The cleared id makes a second call do nothing.
        id = {};
    }
}

} // namespace Morvik::MissionTutorialArrow
