/*
 * Writes an offer's title into a text component and tints the strip behind it. Awake settles which
 * text is used; Repaint keeps the title, writes it and lets RepaintBackground read the colour from
 * the kept value. The translation must be injected before a title with a language key is painted.
 */
#include "game/ui/popupoffer/VisualPopUpOfferTitle.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "engine/translation/ITranslation.h"
#include "data/values/offers/ColoredOfferTitleBackground.h"
#include "data/values/offers/IOfferTitle.h"
#include "game/ui/popupoffer/OfferColor.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CVisualPopUpOfferTitle);

void CVisualPopUpOfferTitle::Inject(OrvaneEngine::ITranslation& translation)
{
    _translation = &translation;
}

void CVisualPopUpOfferTitle::Awake()
{
    // A strip authored without its text writes into the text on its own object.
    if (!_titleText)
    {
        if (auto* own = Object().GetComponent<OrvaneEngine::CUiComponentText>())
        {
            _titleText = CRef<OrvaneEngine::CUiComponentText>(*own);
        }
    }
}

void CVisualPopUpOfferTitle::Repaint(std::shared_ptr<const ServerData::IOfferTitle> data)
{
    _data = std::move(data);
    // A null title drops the kept one but leaves the text and the strip as they were last painted.
    if (!_data)
    {
        return;
    }
    if (auto* text = _titleText.Get())
    {
        const std::string& key = _data->LangKey();
        // An empty key shows the server's own text; a key without a translation shows the key
        // itself.
        text->SetValue(key.empty() ? _data->Title() : _translation->GetText(key).value_or(key));
    }
    if (!_ignoreBackgroundColor)
    {
        RepaintBackground();
    }
}

void CVisualPopUpOfferTitle::RepaintBackground()
{
    auto* background = _backgroundImage.Get();
    if (!background)
    {
        return;
    }
    const auto* colored = dynamic_cast<const ServerData::CColoredOfferTitleBackground*>(_data.get());
    if (!colored)
    {
        // A title without a colour of its own only makes the strip transparent; its object stays
        // active.
        background->SetAlpha(0);
        return;
    }
    // A colour that does not parse keeps the strip as it stood, so the pop-up still reads.
    const auto color = ParseOfferColor(colored->HexColor());
    if (!color)
    {
        LogError("{}", InvalidOfferColorMessage(colored->HexColor()));
        return;
    }
    background->SetColor(*color, true);
}

} // namespace Morvik
