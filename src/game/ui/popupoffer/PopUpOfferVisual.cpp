/*
 * Paints one offer into the pop-up by handing its parts on: the rewards go to the content, the
 * title to the title strip, and the colour and the countdown are handled here. Inject must run
 * before Set, because the countdown takes its clock and its time format from the injected
 * services. Set can be called again for another offer, as the countdown is reset each time and the
 * time format is kept.
 */
#include "game/ui/popupoffer/PopUpOfferVisual.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/translation/ITranslation.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "game/clock/ServerTime.h"
#include "game/player/IOffer.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/ui/popupoffer/OfferColor.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

REGISTER_COMPONENT(CPopUpOfferVisual);

void CPopUpOfferVisual::Inject(IServerTime& serverTime, OrvaneEngine::ITranslation& translation)
{
    _serverTime = &serverTime;
    _translation = &translation;
}

std::optional<std::string> CPopUpOfferVisual::WhyNotShowable(const IOffer& offer)
{
    const auto visual = offer.Visual();
    if (!visual)
    {
        return Platform::Format("The offer {0} has no visual", offer.Guid());
    }
    if (!std::dynamic_pointer_cast<const ServerData::CStandardOfferVisual>(visual))
    {
        return Platform::Format("The visual of the offer {0} is not a standard visual", offer.Guid());
    }
    return std::nullopt;
}

void CPopUpOfferVisual::Set(std::shared_ptr<IOffer> offer)
{
    // Checked before anything is painted, so a refused offer leaves what is on screen untouched.
    // It also covers both ways the cast below could give null.
    if (const auto why = WhyNotShowable(*offer))
    {
        throw std::invalid_argument(*why);
    }
    const auto visual = std::dynamic_pointer_cast<const ServerData::CStandardOfferVisual>(offer->Visual());
    _content->Repaint(offer);
    RepaintCountdown(*offer);
    SetBackgroundColor(visual->BackgroundMenuColorHex());
    _title->Repaint(visual->Title());
}

// Starts from the hidden state, so the early return for an offer without an end cannot leave the
// previous offer's countdown standing. Only a dynamic offer with an expiration time, and without
// the no-ads tag, gets past it.
void CPopUpOfferVisual::RepaintCountdown(const IOffer& offer)
{
    _countdown->SetActive(false);
    _countdown->SetTimeProvider(*_serverTime);
    _countdownCanvasGroup->SetAlpha(0);
    _countdownShown = false;
    const auto* dynamic = dynamic_cast<const CDynamicOffer*>(&offer);
    const auto tags = offer.Tags();
    // The no-ads pack never ends for the player, whatever the server says.
    if (!dynamic || !dynamic->ExpirationTimeInMs() || std::ranges::find(tags, ServerData::EOfferTag::NoAdsPack) != tags.end())
    {
        return;
    }
    // Created at the first offer that needs it and reused for later ones.
    if (!_timeFormat)
    {
        _timeFormat = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(*_translation);
    }
    _countdown->SetActive(true);
    _countdownCanvasGroup->SetAlpha(1);
    _countdown->SetTargetTime(*dynamic->ExpirationTimeInMs(), _timeFormat);
    _countdownShown = true;
}

std::vector<CRewardWithVisualSource> CPopUpOfferVisual::GetParticlesSource() const
{
    return _content->GetParticlesSource();
}

void CPopUpOfferVisual::SetBackgroundColor(std::string_view colorHex)
{
    if (colorHex.empty())
    {
        return;
    }
    // A colour that parses returns from inside this branch, so the error below is reached only by
    // a text that is neither empty nor valid.
    if (const auto color = ParseOfferColor(colorHex))
    {
        _menuBackground->SetColor(*color);
        return;
    }
    // The rest of the offer still shows; the background keeps its last colour.
    Platform::LogError("{}", InvalidOfferColorMessage(colorHex));
}

} // namespace Morvik
