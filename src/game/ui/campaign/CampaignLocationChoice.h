/*
 * Declares the three parts of choosing the campaign's next location: a handler that listens to
 * game events and decides when to ask, the menu that asks, and the card the menu shows per
 * location. The handler and the menu do not hold each other; the handler opens the menu by a
 * signal, and both work on the user's campaign. The menu owns the pick and its confirmation, while
 * a card reports clicks through a callback and knows nothing of the other cards. Initialize must
 * have run on the handler and the menu before their event methods are used.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/campaign/CampaignIds.h"
#include "game/ui/menus/MorvikMenu.h"

#include <functional>
#include <vector>

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentCanvasGroup;
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
class ITranslation;
struct CMenuCloseEndSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class CCampaign;
class CResourceConfigs;
class CUser;
class IGameModeManager;
class ILazyStartupQueue;
struct CGameModeLoadedSignal;
struct CMissionEndSignal;

/// Decides when the player chooses where the campaign goes next: after the chapter-cleared announcement, or among the
/// main menu's start-up pop-ups; with one location left it chooses by itself.
class CCampaignLocationChoiceFlowHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopupPriority = 0;

    CCampaignLocationChoiceFlowHandler(IGameModeManager& gameModeManager, OrvaneEngine::IEventBus& eventBus, CUser& user);
    /// Without a start-up queue (a screen test) the menu opens at once.
    void Inject(ILazyStartupQueue* lazyStartupQueue) { _lazyStartupQueue = lazyStartupQueue; }
    void Initialize() override;

private:
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    // Settles the choice without the menu when exactly one location is available.
    void TryChooseLastLocation();
    void OpenChoiceMenuStartupAction();
    void OpenChoiceMenu();

    // Empty when no queue was injected, which is tested before use.
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    IGameModeManager& _gameModeManager;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    // Set when a mission clears a chapter and consumed by the next mode load, whichever mode that
    // is.
    bool _isAnnouncementIncoming = false;
    // Has meaning only while the flag above is set, or for the load that has just consumed it.
    int _completedChapterTier = 0;
    // Null until Initialize, which also makes the subscriptions that lead to its use.
    CCampaign* _campaign = nullptr;
};

/// One location's card in the choice menu: its logo and name, and a glow while it is the one picked.
class CCampaignLocationButton final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::ITranslation& translation, const CResourceConfigs& resourceConfigs)
    {
        _translation = &translation;
        _resourceConfigs = &resourceConfigs;
    }

    void Repaint(ServerData::EMissionLocationId location);
    // Fades the glow from its present strength; ResetSelectionGlow is the immediate counterpart
    // that switches it off.
    void SetSelectionGlowActive(bool active, float duration, Platform::EEase ease);
    // Replaces the earlier action; the card passes itself to it, so one handler can serve several
    // cards.
    void SetClickAction(std::function<void(CCampaignLocationButton&)> action);
    void SetActive(bool active);
    void ResetSelectionGlow();
    void ResetFade();

    ServerData::EMissionLocationId Location() const { return _location; }
    OrvaneEngine::CUiComponentCanvasGroup& CanvasGroup() const;

private:
    Platform::CRef<OrvaneEngine::CUiComponentCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _selectionGlow;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _logoImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _logoText;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    std::function<void(CCampaignLocationButton&)> _clickAction;
    // None until the first Repaint, so it should be read from cards that the menu has activated.
    ServerData::EMissionLocationId _location = ServerData::EMissionLocationId::None;
    Platform::CTween _glowTween;

    AUTHORED_FIELDS(CCampaignLocationButton, _canvasGroup, _selectionGlow, _logoImage, _logoText, _button)
};

/// Where the campaign goes next: a card per location still open, the player picks one and confirms it; the back
/// key does not close it.
class CCampaignLocationChoiceMenu final : public CMorvikMenu<CCampaignLocationChoiceMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUser& user);

    EMenuId MenuId() const override { return EMenuId::CampaignLocationChoiceMenu; }
    EInputLockLayer InputLockLayer() const override;
    bool CanBeClosedByEscape() override { return false; }
    void Initialize() override;
    void OnMenuOpenStart() override;

    // Draws attention to the cards and leaves the pick unchanged.
    void OnSelectChapterClicked();
    // Moves the pick to this card. It can be changed freely until OnContinueClicked fixes it.
    void OnLocationClicked(CCampaignLocationButton& button);
    void OnContinueClicked();

    const std::vector<Platform::CRef<CCampaignLocationButton>>& ActiveButtons() const { return _activeButtons; }
    // Null from opening until the first card is clicked.
    CCampaignLocationButton* Preselected() const { return _preselected.Get(); }
    bool IsLocationChosen() const { return _isLocationChosen; }

private:
    Platform::CTask<> ShowCards();
    Platform::CTask<> PunchCards();
    Platform::CTask<> SwapFooter();
    // The pointer is used across several waits, so the card must live as long as the menu.
    Platform::CTask<> Confirm(CCampaignLocationButton* chosen);
    void SlideFooter(Platform::CRectTransform& button, Platform::vec2 to, Platform::EEase ease, Platform::CTween& tween);

    // The authored cards, whose number is the most locations the menu can show at once.
    std::vector<Platform::CRef<CCampaignLocationButton>> _locationButtons;
    Platform::CRef<OrvaneEngine::CUiButton> _selectChapterButton;
    Platform::CRef<OrvaneEngine::CUiButton> _continueButton;
    float _openStartDelay = 0.15f;
    // Longer than the stagger below, so the entrances of neighbouring cards overlap.
    float _cardScaleDuration = 0.25f;
    float _cardStaggerDelay = 0.08f;
    Platform::EEase _cardScaleEase = Platform::EEase::OutBack;
    float _selectScaleDuration = 0.25f;
    float _selectedCardScale = 1.08f;
    Platform::EEase _selectScaleEase = Platform::EEase::OutBack;
    float _glowFadeDuration = 0.25f;
    Platform::EEase _glowFadeEase = Platform::EEase::InOutSine;
    Platform::CRef<OrvaneEngine::CUiComponentCanvasGroup> _menuFadeGroup;
    // Head start of the chosen card's fade over the fade of the whole menu.
    float _selectedCardFadeDelay = 0.2f;
    float _confirmedCardScale = 1.2f;
    float _menuFadeDuration = 0.3f;
    float _confirmDuration = 0.6f;
    // Added to _confirmDuration: the time the chosen card stands alone at its full size.
    float _confirmHoldDelay = 1.0f;
    Platform::EEase _confirmScaleEase = Platform::EEase::OutBack;
    Platform::EEase _confirmFadeEase = Platform::EEase::InOutSine;
    Platform::EEase _menuFadeEase = Platform::EEase::InOutSine;
    float _punchStaggerDelay = 0.08f;
    float _punchElasticity = 0.7f;
    float _punchDuration = 0.4f;
    // A fraction of the card's current scale, not an absolute amount.
    float _punchScale = 0.08f;
    int _punchVibrato = 6;
    // Added to a button's rest to get its hidden place, so a negative y hides it below.
    Platform::vec2 _footerSlideOffset{0, -300};
    float _footerSlideDuration = 0.25f;
    Platform::EEase _footerSlideOutEase = Platform::EEase::InBack;
    Platform::EEase _footerSlideInEase = Platform::EEase::OutBack;

    // The cards in use for this opening, in the order of the campaign's locations; rebuilt by
    // OnMenuOpenStart.
    std::vector<Platform::CRef<CCampaignLocationButton>> _activeButtons;
    Platform::CRef<CCampaignLocationButton> _preselected;
    // The footer buttons' authored positions, captured in Initialize; slides start or end here.
    Platform::vec2 _continueRest{0};
    Platform::vec2 _selectRest{0};
    // One tween per button, so that one can slide out without stopping the other.
    Platform::CTween _continueTween;
    Platform::CTween _selectTween;
    Platform::CServiceRef<CUser> _user;
    bool _isPunchSequenceRunning = false;
    // Once true, further picks and confirmations are ignored until the menu is opened again.
    bool _isLocationChosen = false;

    // The easing fields are not listed, and the menu's code does not assign them, so they keep the
    // values given above.
    AUTHORED_FIELDS_EXTEND(CCampaignLocationChoiceMenu, CMorvikMenuCore, _locationButtons, _selectChapterButton, _continueButton,
                           _openStartDelay, _cardScaleDuration, _cardStaggerDelay, _selectScaleDuration, _selectedCardScale,
                           _glowFadeDuration, _menuFadeGroup, _selectedCardFadeDelay, _confirmedCardScale, _menuFadeDuration,
                           _confirmDuration, _confirmHoldDelay, _punchStaggerDelay, _punchElasticity, _punchDuration, _punchScale,
                           _punchVibrato, _footerSlideOffset, _footerSlideDuration)
};

} // namespace Morvik
