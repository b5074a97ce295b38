#pragma once

#include "engine/translation/RichTextTranslationBase.h"

namespace Platform
{
class CUiText;
}

namespace OrvaneEngine
{

/// A localised text written straight into the text component of its own object.
class CTextTranslation final : public CRichTextTranslationBase
{
public:
    /// The text component of the same object, looked up on first use; null when it has none.
    Platform::CUiText* RichText();

protected:
    void SetText(const std::string& text) override;

private:
    Platform::CRef<Platform::CUiText> _richText;
    bool _lookedUp = false;
    // Its authored fields are the base's: the key and the capitalisation.
};

} // namespace OrvaneEngine
