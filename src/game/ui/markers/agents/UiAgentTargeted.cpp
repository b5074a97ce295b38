/*
 * Tells an actor's skill handler that the pointer is near when the marker stands inside a window
 * around the aim that depends on distance, and only while the handler is scanning.
 */
#include "game/ui/markers/agents/UiAgentTargeted.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "game/actors/abilities/AgentSkillHandler.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiAgentTargeted);

bool CUiAgentTargeted::IsInScanWindow(vec2 anchored, float distance)
{
    // The window narrows and flattens with distance. At 50 it is about 111 wide and 205 high, from
    // 57.5 up to 262.5; from 152.5 on the height is gone and nothing matches.
    float width = 1.0f / (distance * 0.00018f);
    float height = 305.0f - 2.0f * distance;
    float bottom = 205.0f - 0.9f * distance - height / 2;
    return anchored.x >= -width / 2 && anchored.x < width / 2 && anchored.y >= bottom && anchored.y < bottom + height;
}

void CUiAgentTargeted::TryScan(float distance)
{
    if (!_agentSkillHandler || !_agentSkillHandler->ScanForPointing())
    {
        return;
    }
    if (!_transform)
    {
        _transform = &CRectTransform::Of(Object());
    }
    if (IsInScanWindow(_transform->AnchoredPosition(), distance))
    {
        _agentSkillHandler->OnPointerNearby();
    }
}

} // namespace Morvik
