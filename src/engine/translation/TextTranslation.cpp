/*
 * Writes the translated text, in capitals when _capitalize is set, into the text component of the
 * same object.
 */
#include "engine/translation/TextTranslation.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/text/UiText.h"

namespace OrvaneEngine
{

Platform::CUiText* CTextTranslation::RichText()
{
    if (!_lookedUp)
    {
        // Set whatever the lookup finds, so an object without the component is not searched again
        // for every text.
        _lookedUp = true;
        _richText = GetComponent<Platform::CUiText>();
    }
    return _richText ? &*_richText : nullptr;
}

void CTextTranslation::SetText(const std::string& text)
{
    if (text.empty())
    {
        return;
    }
    if (auto* target = RichText())
    {
        target->SetText(_capitalize ? Platform::ToUpper(text) : text);
    }
}

REGISTER_COMPONENT(CTextTranslation);

} // namespace OrvaneEngine
