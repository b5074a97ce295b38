#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/tray/offers/PopUpDynamicOfferTrayIcon.h"

namespace Morvik
{

class ITutorialRectsProvider;

/// The bank bundle's tray icon: a taller cell with the offer's countdown under the vault. Its tap opens the bundle's
/// pop-up, which closes into the icon's target and pulses its image; the icon names both to the tutorial rects, where
/// the weapon offers' schedule finds them when it opens the pop-up itself.
class CBankBundleTrayIcon final : public CPopUpDynamicOfferTrayIcon
{
public:
    static constexpr int BankBundleLayoutHeight = 85;

    void Inject(CTrayIconFactory& iconFactory, OrvaneEngine::IEventBus& eventBus, ITutorialRectsProvider& tutorialRects);

    int LayoutHeight() const override { return BankBundleLayoutHeight; }
    void Set(const CTrayIconCandidateData& candidate) override;
    void SetActive(bool value) override;

protected:
    void OnClick() override;

private:
    void RefreshTimer();
    void RegisterTutorialRects();

    Platform::CRef<COfferRemainingTimer> _remainingTimer;
    Platform::CRef<Platform::CRectTransform> _offerIconTarget;
    Platform::CServiceRef<ITutorialRectsProvider> _tutorialRects;

    AUTHORED_FIELDS_EXTEND(CBankBundleTrayIcon, CPopUpDynamicOfferTrayIcon, _remainingTimer, _offerIconTarget)
};

} // namespace Morvik
