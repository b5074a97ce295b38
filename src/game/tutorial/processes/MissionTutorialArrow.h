#pragma once

#include "engine/events/SignalsDb.h"
#include "platform/math/Math.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CObject;
}

namespace Morvik
{

/// What the in-mission tutorials share: the tutorial arrow pointing down at something of the mission's world.
namespace MissionTutorialArrow
{

/// Points the arrow at the object, lifted by the world offset, as the gameplay camera sees it; nothing when the
/// mission has no gameplay camera.
void ShowAt(OrvaneEngine::IEventBus& eventBus, Platform::CObject& target, Platform::vec3 worldOffset);
void Hide(OrvaneEngine::IEventBus& eventBus);
/// Removes a subscription that is held and forgets its id.
void Unsubscribe(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::SSubscriptionId& id);

} // namespace MissionTutorialArrow

} // namespace Morvik
