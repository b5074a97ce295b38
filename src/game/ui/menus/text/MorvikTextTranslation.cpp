/*
 * Composes a label from a translated key and an optional prefix and suffix. Construct finds the
 * text component; Initialize or OnEnable then registers for language changes, and disabling or
 * destruction unregisters. Registration and language changes both end in the same full rebuild of
 * the text.
 */
#include "game/ui/menus/text/MorvikTextTranslation.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/text/UiText.h"
#include "engine/translation/ITranslation.h"

namespace Morvik
{

using namespace OrvaneEngine;

CMorvikTextTranslation::CMorvikTextTranslation() : _onTextChanged("OnTextChanged", *this) {}

void CMorvikTextTranslation::Construct()
{
    _text = Platform::CRef<CUiComponentText>(Object().GetComponent<CUiComponentText>());
}

void CMorvikTextTranslation::Initialize()
{
    RegisterCallback();
}

void CMorvikTextTranslation::OnEnable()
{
    // Without a translation service there is nothing to subscribe to yet, so registration is left
    // to Initialize.
    if (_translation)
    {
        RegisterCallback();
    }
}

void CMorvikTextTranslation::OnDisable()
{
    UnregisterCallback();
}

void CMorvikTextTranslation::RegisterCallback()
{
    // The flag keeps enable and disable cycles from subscribing twice.
    if (_callbackRegistered || !_text)
    {
        return;
    }
    _callbackRegistered = true;
    _translation->OnLanguageChanged().Subscribe(this, &CMorvikTextTranslation::OnLanguageChanged);
    // Writes at once, since the language may have changed while the label was unsubscribed.
    ApplyText();
}

void CMorvikTextTranslation::UnregisterCallback()
{
    if (!_callbackRegistered)
    {
        return;
    }
    _callbackRegistered = false;
    _translation->OnLanguageChanged().Unsubscribe(this, &CMorvikTextTranslation::OnLanguageChanged);
}

void CMorvikTextTranslation::OnLanguageChanged(const ITranslation&)
{
    ApplyText();
}

void CMorvikTextTranslation::ApplyText()
{
    // A key without a translation gives an empty text; the prefix and suffix are still added.
    std::string text = _translation->GetText(_key).value_or(std::string());
    bool rich = false;
    if (_usePrefix)
    {
        text = _prefixText + " " + text;
        if (!_prefixSprite.empty())
        {
            // The sprite goes in front of the finished prefix: "Lv" and "Max" first become "Lv
            // Max", then the sprite precedes both.
            text = "<sprite=\"" + _prefixSprite + "\" index=0> " + text;
            rich = true;
        }
    }
    if (_useSuffix)
    {
        text = text + " " + _suffixText;
        if (!_suffixSprite.empty())
        {
            text += " <sprite=\"" + _suffixSprite + "\" index=0>";
            rich = true;
        }
    }
    // Without a sprite the component keeps its own rich text setting.
    if (rich)
    {
        _text->Component().SetRichText(true);
    }
    _text->SetValue(text);
    _onTextChanged.Invoke();
}

REGISTER_COMPONENT(CMorvikTextTranslation);

} // namespace Morvik
