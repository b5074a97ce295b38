#include "game/ui/common/Tooltip.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

void CTooltip::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation)
{
    CSimpleTooltip::Inject(eventBus, translation);
    _eventBus = &eventBus;
}

void CTooltip::Initialize()
{
    CSimpleTooltip::Initialize();
    _eventBus->Subscribe(this, &CTooltip::OnGameModeDeactivated);
}

void CTooltip::OnGameModeDeactivated(const CGameModeDeactivatedSignal&)
{
    Kill(true);
}

REGISTER_COMPONENT(CTooltip);

} // namespace Morvik
