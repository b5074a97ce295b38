/*
 * Shows, hides and words one label strip according to an offer's ribbon type. The stored type
 * drives both results: visibility depends on it not being None, and the words come from a key
 * looked up in the translation service. A language change rewrites the words without touching
 * visibility.
 */
#include "game/ui/store/UiRibbon.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiTextBgResizer.h"

namespace Morvik
{

REGISTER_COMPONENT(CUiRibbon);

void CUiRibbon::Inject(OrvaneEngine::ITranslation& translation)
{
    _translation = &translation;
}

void CUiRibbon::Construct()
{
    // The resizer is not among the authored fields, so it is looked up on the text's own object;
    // without one the background keeps its size.
    if (!_textBgResizer)
    {
        if (auto* resizer = _text->Object().GetComponent<OrvaneEngine::CUiTextBgResizer>())
        {
            _textBgResizer = resizer;
        }
    }
}

void CUiRibbon::Initialize()
{
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RepaintText(); });
    ApplyVisibility();
}

void CUiRibbon::Repaint(EOfferRibbonType ribbonType)
{
    _ribbonType = ribbonType;
    ApplyVisibility();
    RepaintText();
}

// The stored type stays as it is, so a later Repaint with a type other than None shows the strip
// again.
void CUiRibbon::HideInternal()
{
    _gameObject->SetActive(false);
}

bool CUiRibbon::IsShown() const
{
    return _gameObject->ActiveSelf();
}

std::optional<std::string> CUiRibbon::TextKey(EOfferRibbonType ribbonType)
{
    switch (ribbonType)
    {
    case EOfferRibbonType::BestValue:
        return "Ribbon.BestValue";
    case EOfferRibbonType::Forever:
        return "Ribbon.Forever";
    case EOfferRibbonType::MostPopular:
        return "Ribbon.MostPopular";
    case EOfferRibbonType::OneTimeOnly:
        return "Ribbon.OneTimeOnly";
    default:
        return std::nullopt;
    }
}

void CUiRibbon::RepaintText()
{
    // A type without words leaves whatever the ribbon said before.
    const auto key = TextKey(_ribbonType);
    if (!key)
    {
        return;
    }
    // A key with no translation is shown as it is.
    _text->SetValue(_translation->GetText(*key).value_or(*key));
    if (_textBgResizer)
    {
        _textBgResizer->Resize();
    }
}

void CUiRibbon::ApplyVisibility()
{
    _gameObject->SetActive(_ribbonType != EOfferRibbonType::None);
}

} // namespace Morvik
