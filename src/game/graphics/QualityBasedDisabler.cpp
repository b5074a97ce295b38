/*
 * Switches a list of scene objects on or off by comparing the current graphics quality with a
 * minimum level. Initialize and the quality-change signal both end in Refresh, which reads the
 * quality from the service instead of the signal.
 */
#include "game/graphics/QualityBasedDisabler.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/graphics/GraphicsQuality.h"
#include "game/messages/account/AccountSignals.h"
#include "game/player/settings/UserGameSettings.h"

namespace Morvik
{

REGISTER_COMPONENT(CQualityBasedDisabler);

void CQualityBasedDisabler::Inject(CGraphicsQuality& quality, OrvaneEngine::IEventBus& eventBus)
{
    _quality = &quality;
    _eventBus = &eventBus;
}

void CQualityBasedDisabler::Initialize()
{
    _eventBus->Subscribe(this, &CQualityBasedDisabler::OnQualityChanged);
    // The signal reports changes only, so the starting state has to be applied here.
    Refresh();
}

void CQualityBasedDisabler::OnQualityChanged(const CGraphicQualityChangedSignal&)
{
    Refresh();
}

void CQualityBasedDisabler::Refresh()
{
    const bool active = _quality->Quality() >= _minimumLevel;
    for (const auto& object : _objects)
    {
        object->SetActive(active);
    }
}

} // namespace Morvik
