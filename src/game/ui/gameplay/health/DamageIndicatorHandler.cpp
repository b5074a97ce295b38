/*
 * Answers damage tasks by placing the source on the HUD canvas and, if it lies outside the scope
 * circle, taking an arrow from the pool and turning it toward the source. The list of active
 * arrows records what is out of the pool, so that an arrow whose time is up and the end of a
 * gameplay mode can both give arrows back through Return.
 */
#include "game/ui/gameplay/health/DamageIndicatorHandler.h"

#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "game/camera/GameCameraController.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/ui/gameplay/health/DamageIndicator.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

using namespace Platform;

CDamageIndicatorHandler::CDamageIndicatorHandler(CDamageIndicatorPool& pool, CRectTransform& rootCanvas, OrvaneEngine::IEventBus& eventBus)
    : _damageIndicatorPool(pool), _rootCanvas(rootCanvas), _eventBus(eventBus)
{
    _eventBus.AddTaskHandler(this, &CDamageIndicatorHandler::TryShowIndication);
    _eventBus.Subscribe(this, &CDamageIndicatorHandler::OnGameModeDeactivated);
}

CDamageIndicatorHandler::~CDamageIndicatorHandler()
{
    Dispose();
}

void CDamageIndicatorHandler::Dispose()
{
    // The handler and the subscription end with this object's lifetime.
    Lifetime().End();
}

void CDamageIndicatorHandler::GetCamera()
{
    if (auto result = _eventBus.ProcessTask<CGetGameplayCameraTask, CGetGameplayCameraResult>(CGetGameplayCameraTask{}))
    {
        _gameCameraController = result->CameraController;
    }
}

void CDamageIndicatorHandler::TryShowIndication(const CTryShowDamageIndicator& task)
{
    // The HUD outlives every mission, and each mission brings its own camera: the one kept is asked for again
    // once it has gone with its mission.
    if (!_gameCameraController)
    {
        GetCamera();
    }
    // With no camera the offset is zero, which lies inside the circle, so the hit shows nothing.
    TryShowIndicationAt(WorldToAnchoredPosition(task.DamagePoint));
}

void CDamageIndicatorHandler::TryShowIndicationAt(vec2 offset)
{
    if (!PointOutsideScope(offset.x, offset.y))
    {
        return;
    }
    CDamageIndicator& indicator = _damageIndicatorPool.Get();
    indicator.Setup(AnchorPositionToRotation(offset.x, offset.y), *this);
    _activeIndicators.push_back(&indicator);
}

vec2 CDamageIndicatorHandler::WorldToAnchoredPosition(vec3 point) const
{
    auto* camera = _gameCameraController.Get();
    if (!camera)
    {
        return vec2(0);
    }
    vec3 viewport = camera->ScreenPointToViewportPoint(point);
    vec2 size = _rootCanvas->Rect().Size;
    // Moves the origin from the viewport's corner to the canvas centre: on a canvas 1920 wide, a
    // viewport x of 0.75 gives 1440 - 960 = 480.
    return vec2(viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2);
}

quat CDamageIndicatorHandler::AnchorPositionToRotation(float x, float y)
{
    // The offset must not be zero, which has no direction; the circle check in TryShowIndicationAt
    // keeps it out.
    vec2 direction = normalize(vec2(x, y));
    // Takes off 90 degrees because the graphic points up: an offset of (0, 500) gives no turn, and
    // (500, 0) gives -90, a quarter turn clockwise.
    float degrees = std::atan2(direction.y, direction.x) * (180.0f / 3.14159265358979f) - 90.0f;
    return angleAxis(glm::radians(degrees), vec3(0, 0, 1));
}

void CDamageIndicatorHandler::Return(CDamageIndicator& indicator)
{
    auto found = std::find(_activeIndicators.begin(), _activeIndicators.end(), &indicator);
    // An arrow no longer listed is ignored, so a second return of the same one never reaches the
    // pool.
    if (found == _activeIndicators.end())
    {
        return;
    }
    _activeIndicators.erase(found);
    _damageIndicatorPool.Return(indicator);
}

void CDamageIndicatorHandler::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (!GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        return;
    }
    // Return erases from the list, so the loop takes the front each time instead of iterating.
    while (!_activeIndicators.empty())
    {
        Return(*_activeIndicators.front());
    }
}

} // namespace Morvik
