#include "game/ui/account/SaveProgressMenu.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/shell/ConnectionStatusProvider.h"

namespace Morvik
{

void CSaveProgressMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                               OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                               OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                               CConnectionStatusProvider& connectionStatus)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _connectionStatus = &connectionStatus;
}

void CSaveProgressMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _saveButton->SetAction([this] { Save(); });
    Bus().Subscribe(this, &CSaveProgressMenu::OnUserAuthCompleted);
}

void CSaveProgressMenu::Save()
{
    if (_connectionStatus->ServerConnectionEstablished())
    {
        Bus().Send(COpenMenuSignal(EMenuId::ChooseSaveAuth));
    }
    else
    {
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.NotInternetConnection"));
    }
}

void CSaveProgressMenu::OnUserAuthCompleted(const CUserAuthCompletedSignal& signal)
{
    if (signal.IsSuccess)
    {
        CloseThisMenu();
    }
}

REGISTER_COMPONENT(CSaveProgressMenu);

} // namespace Morvik
