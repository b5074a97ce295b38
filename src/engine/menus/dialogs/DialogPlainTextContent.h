/*
 * Pairs the data of a plain text dialog with the block that shows it. The caller builds the data,
 * and GetDataType ties the block to that class. Set then copies the texts, alignment and escape
 * rule out, so the block answers CanBeClosedByEscape from its own field.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/ui/text/TextLayout.h"
#include "engine/menus/dialogs/DialogContentBase.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <string>

namespace OrvaneEngine
{

/// A dialog's plain text: a header and a body, in the caller's words (already translated).
class CDialogPlainTextContentData final : public IDialogContentData
{
public:
    CDialogPlainTextContentData(std::string headerText, std::string contentText, bool canBeClosedByEscape)
        : HeaderText(std::move(headerText)), ContentText(std::move(contentText)), CanBeClosedByEscape(canBeClosedByEscape)
    {
    }
    CDialogPlainTextContentData& SetTextAlignment(Platform::EAlignment alignment)
    {
        TextAlignment = alignment;
        // Returns the same object, so the alignment can be chained onto the construction.
        return *this;
    }

    std::string HeaderText;
    std::string ContentText;
    bool CanBeClosedByEscape = true;
    Platform::EAlignment TextAlignment = Platform::EAlignment::Left;
};

/// Shows a header and a body text.
class CDialogPlainTextContent final : public CDialogContentBase
{
public:
    // Must name the class that Set casts to, or Set would throw on the data it is given.
    const std::type_info& GetDataType() const override { return typeid(CDialogPlainTextContentData); }
    void Set(const IDialogContentData& data) override;
    bool CanBeClosedByEscape() const override { return _canBeClosedByEscape; }

private:
    Platform::CRef<CUiComponentText> _header;
    Platform::CRef<CUiComponentText> _textContent;
    // The authored value holds until the first Set replaces it.
    bool _canBeClosedByEscape = true;

    AUTHORED_FIELDS(CDialogPlainTextContent, _header, _textContent, _canBeClosedByEscape)
};

} // namespace OrvaneEngine
