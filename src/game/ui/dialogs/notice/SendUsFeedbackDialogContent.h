#pragma once

#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

#include <string>

namespace Morvik
{

/// Asks a player who rated the game low to write to support: the mail button opens a mail to the support address
/// and leaves the dialog open; cancel, the close button or the back key close it.
class CSendUsFeedbackDialogContent final : public CBaseDialogContent<CSendUsFeedbackDialogSignal>
{
public:
    void Initialize() override;
    /// The "mailto:" address with its subject.
    std::string MailAddress() const;

private:
    void SendMail() const;

    Platform::CRef<OrvaneEngine::CUiButton> _sendMailButton;
    Platform::CRef<OrvaneEngine::CUiButton> _cancelButton;
    std::string _supportMail = "support@morvik.game";
    std::string _supportMailSubject = "Morvik feedback";

    AUTHORED_FIELDS_EXTEND(CSendUsFeedbackDialogContent, CBaseDialogContentCore, _sendMailButton, _cancelButton, _supportMail,
                           _supportMailSubject)
};

} // namespace Morvik
