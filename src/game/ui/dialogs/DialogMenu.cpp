#include "game/ui/dialogs/DialogMenu.h"
#include "platform/content/Template.h"

#include "game/messages/DialogSignals.h"
#include "platform/core/Log.h"

namespace Morvik
{

void CDialogMenu::Setup(std::shared_ptr<const IDialogSignal> signal)
{
    _signal = std::move(signal);
    if (_signal)
    {
        Platform::LogWarning("No visual dialog for type: {}", Platform::EnumName(_signal->VisualDialogType()));
    }
}

REGISTER_COMPONENT(CDialogMenu);

} // namespace Morvik
