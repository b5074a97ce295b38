#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/popupoffer/PopUpOfferVisual.h"
#include "game/ui/store/FakePriceOfferContent.h"
#include "game/ui/store/OfferExtraRibbon.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class COfferAnalytics;
class CUserOffers;
class IOffer;
class IRemoteConfig;

/// A server offer popping up over the main menu: its table grows in over the offer's own colour, with the title, the
/// rewards, the struck-through price and the extra-value ribbon, a countdown when the offer ends, the buy button and
/// a button to miss it out. Opened from a tray icon, a missed-out table flies back into the icon. Its close tells the
/// offers' pop-up handler, which then waits the offer's interval before showing it again.
class CPopUpOfferMenu final : public CMorvikMenu<CPopUpOfferMenu>
{
public:
    static constexpr float ShowFadeDuration = 0.36f;
    static constexpr float ShowScaleDuration = 0.32f;
    static constexpr float ShowStartScale = 0.1f;
    static constexpr float HeaderDelay = 0.1f;
    static constexpr float TrayFadeDelay = 0.15f;
    static constexpr float TrayFadeAlpha = 0.5f;
    static constexpr float TrayFadeDuration = 0.15f;
    static constexpr float TrayFlyDuration = 0.3f;
    static constexpr float TrayCloseAfter = 0.3f;

    EMenuId MenuId() const override { return EMenuId::PopUpOfferMenu; }
    EInputLockLayer InputLockLayer() const override;
    /// Without the offer analytics or the player's offers (a scene of a test) nothing is reported, and an opening by
    /// the menu's id alone finds nothing to show.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, COfferAnalytics* offerAnalytics, CUserOffers* userOffers, IRemoteConfig& remoteConfig,
                OrvaneEngine::ITranslation& translation);
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// Whether the offer can be shown here; logs why not. The menu manager asks before it opens the menu.
    static bool CanShow(const IOffer& offer);
    /// Fills the menu with the offer, right before it opens. An offer that cannot be shown is logged and the menu
    /// closes again at its opening; either way the buy button never sells an offer other than the one set.
    void Set(std::shared_ptr<IOffer> offer);
    /// The tray icon the pop-up came from, set right before it opens; none for a pop-up of its own.
    void SetTrayIconSource(Platform::CRef<Platform::CObject> source) { _trayIconSource = source; }
    /// The miss-out button: at once, or after the table has flown into the tray icon it came from.
    void CloseMenu();

    const std::shared_ptr<IOffer>& Offer() const { return _offerData; }
    CPopUpOfferVisual& Visual() const { return *_visual; }
    CUiBuyButton& BuyButton() const { return *_buyButton; }
    OrvaneEngine::CUiButton& MissOutButton() const { return *_missOutButton; }
    const SViewContent& Table() const { return _tableContent; }
    const OrvaneEngine::CUiComponentText& CancelButtonText() const { return *_cancelButtonText; }

private:
    std::string CancelTextKey() const;
    std::shared_ptr<IOffer> FindOfferToShow() const;
    Platform::CTask<> PlayShowAnimation();
    Platform::CTask<> PlayFlyToTrayClose();

    SViewContent _tableContent;
    Platform::CRef<Platform::CCanvasGroup> _headerTitleText;
    Platform::COptionalRef<OrvaneEngine::CTextWaveAnim> _headerWaveText;
    Platform::CRef<CPopUpOfferVisual> _visual;
    Platform::CRef<CUiBuyButton> _buyButton;
    Platform::CRef<CFakePriceOfferContent> _fakePriceContent;
    Platform::CRef<COfferExtraRibbon> _extraRibbon;
    Platform::CRef<OrvaneEngine::CUiButton> _missOutButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _cancelButtonText;

    Platform::CServiceRef<COfferAnalytics> _offerAnalytics;
    Platform::CServiceRef<CUserOffers> _userOffers;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::shared_ptr<IOffer> _offerData;
    Platform::CRef<Platform::CObject> _trayIconSource;
    Platform::vec2 _originalTablePosition{0, 0};
    float _originalTableScale = 1;
    Platform::CTask<> _showAnimation;
    /// Set since the last opening: an opening by the menu's id alone looks for an offer itself.
    bool _isSetUp = false;
    /// The offer set cannot be shown: the menu closes as it opens.
    bool _refused = false;
    bool _closing = false;

    AUTHORED_FIELDS_EXTEND(CPopUpOfferMenu, CMorvikMenuCore, _tableContent, _headerTitleText, _headerWaveText, _visual, _buyButton,
                           _fakePriceContent, _extraRibbon, _missOutButton, _cancelButtonText)
};

} // namespace Morvik
