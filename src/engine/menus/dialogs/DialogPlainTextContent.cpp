/*
 * Fills the header and body from plain text data and takes the alignment and the escape rule from
 * it.
 */
#include "engine/menus/dialogs/DialogPlainTextContent.h"

#include "platform/content/Template.h"
#include "platform/ui/text/UiText.h"

namespace OrvaneEngine
{

void CDialogPlainTextContent::Set(const IDialogContentData& data)
{
    // The cast comes first, so data of another class throws before the block changes.
    const auto& text = DialogDataAs<CDialogPlainTextContentData>(data, *this);
    CDialogContentBase::Set(data);
    _canBeClosedByEscape = text.CanBeClosedByEscape;
    _header->SetValue(text.HeaderText);
    _textContent->SetValue(text.ContentText);
    _textContent->Component().SetAlignment(text.TextAlignment);
}

REGISTER_COMPONENT(CDialogPlainTextContent);

} // namespace OrvaneEngine
