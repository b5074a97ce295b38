/*
 * Ties a text's active time to the language-changed event: Awake fetches the service, OnEnable
 * subscribes and shows the text at once, OnDisable unsubscribes, and OnLanguageChanged looks the
 * key up and hands the result to the subclass's SetText.
 */
#include "engine/translation/RichTextTranslationBase.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"

namespace OrvaneEngine
{

void CRichTextTranslationBase::Awake()
{
    _translation = CTranslation::Instance();
}

void CRichTextTranslationBase::OnEnable()
{
    if (ServiceAlive())
    {
        _translation->OnLanguageChanged().Subscribe(this, &CRichTextTranslationBase::OnLanguageChanged);
        // A language set while this object was disabled reached no subscription, so the text is
        // brought up to date here.
        OnLanguageChanged(*_translation);
    }
}

void CRichTextTranslationBase::Start()
{
    if (_translation)
    {
        OnLanguageChanged(*_translation);
    }
}

void CRichTextTranslationBase::OnDisable()
{
    if (ServiceAlive())
    {
        _translation->OnLanguageChanged().Unsubscribe(this, &CRichTextTranslationBase::OnLanguageChanged);
    }
}

void CRichTextTranslationBase::OnDestroy()
{
    _translation.Reset();
}

void CRichTextTranslationBase::OnLanguageChanged(const ITranslation& translation)
{
    ShowModifier = {};
    if (_key.empty())
    {
        Platform::LogError("{}", "Object " + Object().Name() + " has empty localization key !!");
    }
    auto text = translation.GetText(_key);
    if (!text || text->empty())
    {
        // Without a text SetText is not called and the old text stays, though ShowModifier is
        // already back to none.
        return;
    }
    ShowModifier = {};
    if (!CTranslation::IsNull() && CTranslation::Instance()->TranslationData())
    {
        CTranslation::Instance()->GetTextShowModifier(_key, ShowModifier);
    }
    SetText(*text);
}

} // namespace OrvaneEngine
