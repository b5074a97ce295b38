/*
 * Shows a server error with a single OK button and reports it to menu analytics under the name of
 * its error code. The base class does the showing, and this class adds the button's action and the
 * report.
 */
#include "game/ui/dialogs/account/ServerErrorDialogContent.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "game/sync/hits/HitRecord.h"
#include "game/ui/menus/MenuAnalytics.h"

namespace Morvik
{

void CServerErrorDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                       OrvaneEngine::ITranslation& translation, CMenuAnalytics& menuAnalytics)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _menuAnalytics = &menuAnalytics;
}

void CServerErrorDialogContent::Initialize()
{
    _okBtn->OnClick().Subscribe(*this, [this] { CloseDialog(); });
    CBaseDialogContentCore::Initialize();
}

void CServerErrorDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    CBaseDialogContentCore::Show(std::move(signal));
    // Checked after the base Show, which takes the signal in; without one there is no error code
    // to report. The reported name is built from the enumerator, so renaming an enumerator changes
    // it.
    if (HasSignal())
    {
        _menuAnalytics->ErrorDialogShown(Platform::Format("ServerError-{0}", Platform::EnumName(SignalReaction().ErrorCode)));
    }
}

REGISTER_COMPONENT(CServerErrorDialogContent);

} // namespace Morvik
