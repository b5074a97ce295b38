/*
 * Opens a mail to support from authored address and subject fields, leaving the dialog open
 * whether or not the device can do it.
 */
#include "game/ui/dialogs/notice/SendUsFeedbackDialogContent.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"

namespace Morvik
{

void CSendUsFeedbackDialogContent::Initialize()
{
    CBaseDialogContentCore::Initialize();
    _sendMailButton->SetAction([this] { SendMail(); });
    _cancelButton->SetAction([this] { CloseDialog(); });
}

std::string CSendUsFeedbackDialogContent::MailAddress() const
{
    std::string subject;
    for (char c : _supportMailSubject)
    {
        // Turns "Morvik feedback" into "Morvik%20feedback". Only spaces are escaped, so the
        // authored subject has to keep to characters that a link can carry as they are.
        subject += c == ' ' ? std::string("%20") : std::string(1, c);
    }
    return Platform::Format("mailto:{0}?subject={1}", _supportMail, subject);
}

void CSendUsFeedbackDialogContent::SendMail() const
{
    if (!Platform::CDevice::OpenUrl(MailAddress()))
    {
        Platform::LogInfo("The mail to support could not be opened on this device");
    }
}

REGISTER_COMPONENT(CSendUsFeedbackDialogContent);

} // namespace Morvik
