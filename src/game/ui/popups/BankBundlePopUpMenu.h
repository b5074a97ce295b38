#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/store/FakePriceOfferContent.h"
#include "game/ui/store/OfferExtraRibbon.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CTextWaveAnim;
class CUiButton;
} // namespace OrvaneEngine

namespace Morvik
{

class CEntityCurrencyReward;
class CMonoPanel;
class COfferAnalytics;
class CUserOffers;
class COfferRemainingTimer;
class CUiBuyButton;
class IOffer;
struct CRewardWithVisualSource;

/// Shows the bank bundle offer over the main menu: several currencies at once for one price, the price struck through
/// and a countdown. A purchase fades the table away before the menu closes; a close opened from a tray icon shrinks
/// the table back into that icon, which pulses.
class CBankBundlePopUpMenu final : public CMorvikMenu<CBankBundlePopUpMenu>
{
public:
    static constexpr float CloseDelay = 0.15f;
    static constexpr float PurchasedFadeDuration = 0.25f;
    static constexpr float PurchasedMoveDuration = 0.3f;
    static constexpr float PurchasedDropY = -200;
    static constexpr float PurchasedCloseAfter = 0.36f;
    static constexpr float TrayFadeAlpha = 0.5f;
    static constexpr float TrayFadeDuration = 0.15f;
    static constexpr float TrayFlyDuration = 0.3f;
    static constexpr float TrayScale = 0.1f;
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseDelay = 0.28f;
    static constexpr float PulseDuration = 0.2f;
    static constexpr int PulseLoops = 4;
    static constexpr float TrayCloseAfter = 0.3f;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, COfferAnalytics& offerAnalytics, CUserOffers& userOffers);

    EMenuId MenuId() const override { return EMenuId::BankBundlePopUpMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// Called before each opening: the offer and where the table flies back to on a close (either may be empty). An
    /// opening without it (by the menu's id alone) shows the player's own bank bundle, and closes again when there is none.
    void Setup(Platform::CRef<Platform::CObject> trayIconTransform, std::shared_ptr<IOffer> offer,
               Platform::CRef<Platform::CObject> overridePulseTransform);
    /// The miss-out and the close buttons.
    void ProcessCloseMenu();

    const std::shared_ptr<IOffer>& Offer() const { return _offer; }
    CUiBuyButton& BuyButton() const { return *_buyButton; }
    CMonoPanel& Table() const { return *_tableContent; }
    COfferRemainingTimer& Timer() const { return *_remainingTimer; }
    const std::vector<Platform::CRef<CEntityCurrencyReward>>& Rewards() const { return _rewards; }
    const std::vector<CRewardWithVisualSource>& FlyingRewards() const { return _flyingRewards; }

private:
    void CloseAfterPurchase();
    Platform::CTask<> PlayPurchasedClose();
    Platform::CTask<> PlayFlyToTrayClose();
    void SetTableTouchable(bool touchable);
    std::shared_ptr<IOffer> FindBankBundle() const;

    Platform::COptionalRef<CFakePriceOfferContent> _fakePriceContent;
    Platform::CRef<COfferRemainingTimer> _remainingTimer;
    Platform::COptionalRef<COfferExtraRibbon> _extraRibbon;
    Platform::CRef<CMonoPanel> _tableContent;
    Platform::COptionalRef<OrvaneEngine::CTextWaveAnim> _headerTextAnimator;
    std::vector<Platform::CRef<CEntityCurrencyReward>> _rewards;
    Platform::CRef<CUiBuyButton> _buyButton;
    Platform::CRef<OrvaneEngine::CUiButton> _missOutButton;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _closeButton;

    Platform::CServiceRef<COfferAnalytics> _offerAnalytics;
    Platform::CServiceRef<CUserOffers> _userOffers;
    Platform::CRef<Platform::CObject> _trayIcon;
    Platform::CRef<Platform::CObject> _pulseTransform;
    std::shared_ptr<IOffer> _offer;
    std::vector<CRewardWithVisualSource> _flyingRewards;
    Platform::vec2 _originalTablePosition{0, 0};
    bool _closing = false;
    bool _isSetUp = false;

    AUTHORED_FIELDS_EXTEND(CBankBundlePopUpMenu, CMorvikMenuCore, _fakePriceContent, _remainingTimer, _extraRibbon, _tableContent,
                           _headerTextAnimator, _rewards, _buyButton, _missOutButton, _closeButton)
};

} // namespace Morvik
