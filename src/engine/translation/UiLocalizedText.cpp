/*
 * Keeps a text field in step with the current language: registering subscribes to the translation
 * and writes the text at once, and later language changes write it again through the same handler.
 */
#include "engine/translation/UiLocalizedText.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/uiwrappers/UiComponentText.h"

namespace OrvaneEngine
{

void CUiLocalizedText::Construct()
{
    _text = &Object().RequireComponent<CUiComponentText>();
}

void CUiLocalizedText::OnEnable()
{
    // Without an injected translation there is nothing to subscribe to yet; Initialize registers
    // later.
    if (_translation)
    {
        RegisterCallback();
    }
}

void CUiLocalizedText::RegisterCallback()
{
    if (_callbackRegistered)
    {
        return;
    }
    _callbackRegistered = true;
    _translation->OnLanguageChanged().Subscribe(this, &CUiLocalizedText::OnLanguageChanged);
    OnLanguageChanged(*_translation);
}

void CUiLocalizedText::UnregisterCallback()
{
    if (!_callbackRegistered)
    {
        return;
    }
    _callbackRegistered = false;
    _translation->OnLanguageChanged().Unsubscribe(this, &CUiLocalizedText::OnLanguageChanged);
}

void CUiLocalizedText::OnLanguageChanged(const ITranslation& /*translation*/)
{
    auto text = _translation->GetText(_key);
    // An unset text skips the capitals and is passed on unset.
    if (text && _capitalize)
    {
        text = Platform::ToUpper(*text);
    }
    _text->SetValue(text);
}

REGISTER_COMPONENT(CUiLocalizedText);

} // namespace OrvaneEngine
