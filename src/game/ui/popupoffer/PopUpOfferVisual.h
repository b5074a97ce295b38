#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/ui/popupoffer/PopUpOfferContentInstantiator.h"
#include "game/ui/popupoffer/VisualPopUpOfferTitle.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class CLocalizeTimeSpanProviderAlwaysTwoParts;
class IOffer;
class IServerTime;

/// What a pop-up offer shows of its offer: the rewards in the middle, the title strip, the pop-up's own background
/// colour and, for an offer that ends, a countdown to its end by the server clock.
class CPopUpOfferVisual final : public Platform::CComponent
{
public:
    void Inject(IServerTime& serverTime, OrvaneEngine::ITranslation& translation);

    /// Why the offer cannot be shown in a pop-up (no visual, or one that is not a standard one), or nothing when it can.
    static std::optional<std::string> WhyNotShowable(const IOffer& offer);

    /// Paints the offer. An offer that cannot be shown (WhyNotShowable) is the caller's to refuse: here it throws.
    void Set(std::shared_ptr<IOffer> offer);
    /// Where the shown rewards fly from when the offer is bought.
    std::vector<CRewardWithVisualSource> GetParticlesSource() const;
    /// Paints the pop-up's background. An empty text leaves it; one that does not parse is logged and leaves it too.
    void SetBackgroundColor(std::string_view colorHex);

    Platform::CUiImage& MenuBackground() const { return *_menuBackground; }
    CMorvikCountdown& Countdown() const { return *_countdown; }
    bool IsCountdownShown() const { return _countdownShown; }
    CPopUpOfferContentInstantiator& Content() const { return *_content; }
    CVisualPopUpOfferTitle& Title() const { return *_title; }

private:
    void RepaintCountdown(const IOffer& offer);

    Platform::CRef<CPopUpOfferContentInstantiator> _content;
    Platform::CRef<CVisualPopUpOfferTitle> _title;
    Platform::CRef<CMorvikCountdown> _countdown;
    Platform::CRef<Platform::CCanvasGroup> _countdownCanvasGroup;
    Platform::CRef<Platform::CUiImage> _menuBackground;

    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::shared_ptr<CLocalizeTimeSpanProviderAlwaysTwoParts> _timeFormat;
    bool _countdownShown = false;

    AUTHORED_FIELDS(CPopUpOfferVisual, _content, _title, _countdown, _countdownCanvasGroup, _menuBackground)
};

} // namespace Morvik
