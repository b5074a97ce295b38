/*
 * Takes the campaign from a cleared chapter to its next location. The flow handler records a
 * cleared chapter when the mission ends, acts on it once the main menu has loaded, and then either
 * announces the chapter first or goes straight on to the choice menu. The menu deals its cards
 * from the campaign's available locations, lets the player move the pick between them, and on
 * confirmation hands the location to the campaign and closes after a timed fade. What joins these
 * steps is a few flags and the picked card, so the handlers rely on being called in that order.
 */
#include "game/ui/campaign/CampaignLocationChoice.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/config/CampaignResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/input/InputLock.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"
#include "game/shell/translation/TranslationProvider.h"
#include "game/ui/campaign/ChapterClearedHandler.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using ServerData::EMissionLocationId;

REGISTER_COMPONENT(CCampaignLocationButton);
REGISTER_COMPONENT(CCampaignLocationChoiceMenu);

CCampaignLocationChoiceFlowHandler::CCampaignLocationChoiceFlowHandler(IGameModeManager& gameModeManager, OrvaneEngine::IEventBus& eventBus,
                                                                       CUser& user)
    : _gameModeManager(gameModeManager), _eventBus(eventBus), _user(user)
{
}

void CCampaignLocationChoiceFlowHandler::Initialize()
{
    // Fetched before the subscriptions, because the three handlers use the campaign without a null
    // check.
    _campaign = &_user.PlayModes().GetCampaign();
    _eventBus.Subscribe(this, &CCampaignLocationChoiceFlowHandler::OnGameModeLoaded);
    _eventBus.Subscribe(this, &CCampaignLocationChoiceFlowHandler::OnMenuCloseEnd);
    _eventBus.Subscribe(this, &CCampaignLocationChoiceFlowHandler::OnMissionEnd);
}

void CCampaignLocationChoiceFlowHandler::OnMissionEnd(const CMissionEndSignal& signal)
{
    // Reset first, so a mission that clears no chapter also drops a flag left over from an earlier
    // one.
    _isAnnouncementIncoming = false;
    if (auto tier = ClearedChapterTier(signal, _gameModeManager, *_campaign))
    {
        _isAnnouncementIncoming = true;
        _completedChapterTier = *tier;
    }
}

void CCampaignLocationChoiceFlowHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    // The flag is read and reset before the main-menu test. A load of some other mode therefore
    // uses it up too, and the announcement cannot turn up at a later, unrelated return to the
    // menu.
    const bool announcement = std::exchange(_isAnnouncementIncoming, false);
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        return;
    }
    // Has to come before the test below: when one location is left the choice is made here, and
    // the test then sees the campaign as that choice left it.
    TryChooseLastLocation();
    if (!_campaign->IsLocationChoiceDialogPending())
    {
        return;
    }
    if (announcement)
    {
        // The chapter-cleared menu comes first; the choice opens when it has closed.
        _eventBus.Send(CChapterClearedSignal(_completedChapterTier));
        return;
    }
    OpenChoiceMenuStartupAction();
}

void CCampaignLocationChoiceFlowHandler::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    // Second half of the announced route. OnGameModeLoaded stopped after sending the
    // chapter-cleared signal, and the choice follows here when that menu has gone. Other menus
    // closing are ignored, and so is this one when no choice is waiting.
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ChapterCleared) && _campaign->IsLocationChoiceDialogPending())
    {
        OpenChoiceMenu();
    }
}

void CCampaignLocationChoiceFlowHandler::TryChooseLastLocation()
{
    if (_campaign->IsLocationChoicePending())
    {
        const auto locations = _campaign->GetAvailableLocations();
        // An empty list chooses nothing, and two or more entries are left for the player to decide
        // in the menu.
        if (locations.size() == 1)
        {
            _campaign->TryChooseNextLocation(locations.front());
        }
    }
}

void CCampaignLocationChoiceFlowHandler::OpenChoiceMenuStartupAction()
{
    auto open = [this]
    {
        // The choice may have been made meanwhile.
        if (_campaign->IsLocationChoiceDialogPending())
        {
            OpenChoiceMenu();
        }
    };
    if (!_lazyStartupQueue)
    {
        open();
        return;
    }
    // The queued action holds a pointer to this handler, so the handler must still exist when its
    // turn comes.
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>(open, PopupPriority));
}

void CCampaignLocationChoiceFlowHandler::OpenChoiceMenu()
{
    _eventBus.Send(COpenMenuSignal(EMenuId::CampaignLocationChoiceMenu, false));
}

OrvaneEngine::CUiComponentCanvasGroup& CCampaignLocationButton::CanvasGroup() const
{
    return *_canvasGroup;
}

// Prepares a card for reuse on another opening of the menu. Glow and fade are reset because the
// last opening may have left the card glowing, or faded to zero by the confirmation.
void CCampaignLocationButton::Repaint(EMissionLocationId location)
{
    _location = location;
    ResetSelectionGlow();
    ResetFade();
    // Without art, or with an empty logo name, the image keeps the sprite it already has; the name
    // below is set either way.
    if (const auto* art = _resourceConfigs->MissionLocations.Find(location); art && !art->ChapterSelectionLogo.empty())
    {
        _logoImage->Object().RequireComponent<CUiImage>().SetSpriteName(art->ChapterSelectionLogo);
    }
    _logoText->SetValue(CTranslationProvider(*_translation).GetLocationName(location));
}

void CCampaignLocationButton::SetSelectionGlowActive(bool active, float duration, EEase ease)
{
    // A glow fade still under way is stopped first, or the two would write the same alpha. This
    // happens when the player goes back and forth between two cards faster than the fade lasts.
    _glowTween.Kill();
    auto* glow = _selectionGlow.Get();
    _glowTween = TweenFade(*glow, active ? 1.0f : 0.0f, duration).SetEase(ease).SetUnscaled();
}

void CCampaignLocationButton::SetClickAction(std::function<void(CCampaignLocationButton&)> action)
{
    _clickAction = std::move(action);
    // The button's action looks up the stored callback at the moment of the click, so an empty
    // callback makes the click do nothing.
    _button->SetAction(
        [this]
        {
            if (_clickAction)
            {
                _clickAction(*this);
            }
        });
}

void CCampaignLocationButton::SetActive(bool active)
{
    Object().SetActive(active);
}

void CCampaignLocationButton::ResetSelectionGlow()
{
    // Killing the tween comes before setting the alpha, since a running fade would bring the glow
    // back on its next step.
    _glowTween.Kill();
    _selectionGlow->SetAlpha(0);
}

void CCampaignLocationButton::ResetFade()
{
    _canvasGroup->SetAlpha(1);
}

void CCampaignLocationChoiceMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                         OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                         OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                                         CPlayerTopBar* playerTopBar, CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _user = &user;
}

EInputLockLayer CCampaignLocationChoiceMenu::InputLockLayer() const
{
    return EInputLockLayer::FullscreenOverlay;
}

void CCampaignLocationChoiceMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _selectChapterButton->SetAction([this] { OnSelectChapterClicked(); });
    _continueButton->SetAction([this] { OnContinueClicked(); });
    for (const auto& button : _locationButtons)
    {
        button->SetClickAction([this](CCampaignLocationButton& clicked) { OnLocationClicked(clicked); });
    }
    // The resting places are read once, before an opening has moved the buttons. Read later, they
    // could include the slide offset, and the footer would come to rest in the wrong place.
    _continueRest = CRectTransform::Of(_continueButton->Object()).AnchoredPosition();
    _selectRest = CRectTransform::Of(_selectChapterButton->Object()).AnchoredPosition();
}

void CCampaignLocationChoiceMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    _isLocationChosen = false;
    _preselected = nullptr;
    // The confirmation fades this group to zero, so a second opening would be invisible without
    // this.
    _menuFadeGroup->SetAlpha(1);
    _activeButtons.clear();
    const auto locations = _user->PlayModes().GetCampaign().GetAvailableLocations();
    // Cards are matched to locations by position. With three cards and two locations, cards 0 and
    // 1 are painted and card 2 is hidden; locations beyond the number of cards get none.
    for (std::size_t i = 0; i < _locationButtons.size(); ++i)
    {
        auto& button = *_locationButtons[i];
        const bool active = i < locations.size();
        button.SetActive(active);
        if (active)
        {
            button.Repaint(locations[i]);
            _activeButtons.push_back(&button);
        }
    }
    _selectChapterButton->Object().SetActive(true);
    _continueButton->Object().SetActive(false);
    // Slides left from the last opening are stopped before the positions are set, or they would go
    // on moving the buttons afterwards.
    _continueTween.Kill();
    _selectTween.Kill();
    // Both buttons start off their rest by the slide offset: with (0, -300), a rest at y 120
    // starts at y -180. The select button slides in at once, while the continue button waits,
    // inactive, for the first pick.
    CRectTransform::Of(_continueButton->Object()).SetAnchoredPosition(_continueRest + _footerSlideOffset);
    CRectTransform::Of(_selectChapterButton->Object()).SetAnchoredPosition(_selectRest + _footerSlideOffset);
    SlideFooter(CRectTransform::Of(_selectChapterButton->Object()), _selectRest, _footerSlideInEase, _selectTween);
    for (const auto& button : _activeButtons)
    {
        // Shrunk to nothing before the coroutine starts, because ShowCards waits before it grows
        // the first card and the cards would otherwise be seen at full size during that wait.
        button->Object().Transform().SetLocalScale(vec3(0));
    }
    ShowCards().OwnedBy(*this).Forget();
}

void CCampaignLocationChoiceMenu::SlideFooter(CRectTransform& button, vec2 to, EEase ease, CTween& tween)
{
    // The tween passed in belongs to this one button, so stopping it leaves the other button's
    // slide alone. The new slide reads the current position through the getter, which lets a
    // reversal start from wherever the button is.
    tween.Kill();
    CRectTransform* rect = &button;
    tween = TweenValue<vec2>(
                *this, [rect] { return rect->AnchoredPosition(); }, [rect](vec2 at) { rect->SetAnchoredPosition(at); }, to,
                _footerSlideDuration)
                .SetEase(ease)
                .SetUnscaled();
}

CTask<> CCampaignLocationChoiceMenu::ShowCards()
{
    co_await DelayUnscaled(_openStartDelay);
    // Iterates over a copy, because OnMenuOpenStart clears and refills the member and could do so
    // while this coroutine is suspended. With the default timings the cards start at 0.15, 0.23
    // and 0.31 seconds, so the third is full size at 0.56.
    const auto cards = _activeButtons;
    for (const auto& card : cards)
    {
        TweenScale(card->Object().Transform(), 1.0f, _cardScaleDuration).SetEase(_cardScaleEase).SetUnscaled();
        co_await DelayUnscaled(_cardStaggerDelay);
    }
}

void CCampaignLocationChoiceMenu::OnSelectChapterClicked()
{
    // This button picks nothing: it makes the cards jump to show where to press. Presses during a
    // running sequence are dropped.
    if (!_isPunchSequenceRunning)
    {
        PunchCards().OwnedBy(*this).Forget();
    }
}

CTask<> CCampaignLocationChoiceMenu::PunchCards()
{
    _isPunchSequenceRunning = true;
    // The guard resets the flag however the coroutine ends, including when it is destroyed while
    // suspended; otherwise the button could stay dead.
    CScopeGuard done([this] { _isPunchSequenceRunning = false; });
    const auto cards = _activeButtons;
    for (const auto& card : cards)
    {
        CTransform& transform = card->Object().Transform();
        // Finishes a scale still in progress, since the punch strength below is taken from the
        // current scale. A picked card at 1.08 gets 1.08 * 0.08 = 0.0864.
        CTweenRunner::Current().CompleteTweensOf(&transform);
        TweenPunchScale(transform, transform.LocalScale() * _punchScale, _punchDuration,
                        {.Vibrato = _punchVibrato, .Elasticity = _punchElasticity})
            .SetUnscaled();
        co_await DelayUnscaled(_punchStaggerDelay);
    }
    // The loop has already waited one stagger after the last card, so the remainder of its punch
    // is 0.4 - 0.08 = 0.32 seconds. The max covers a stagger set longer than the punch.
    co_await DelayUnscaled(std::max(0.0f, _punchDuration - _punchStaggerDelay));
}

void CCampaignLocationChoiceMenu::OnLocationClicked(CCampaignLocationButton& button)
{
    if (_isLocationChosen || _preselected == &button)
    {
        return;
    }
    // Remembered before the pick changes, as the footer is swapped once per opening, on the first
    // pick.
    const bool first = _preselected == nullptr;
    auto scale = [this](CCampaignLocationButton& card, float to)
    {
        CTransform& transform = card.Object().Transform();
        // Stops an entrance or punch still running on the card, which would pull the scale to a
        // different value.
        CTweenRunner::Current().KillTweensOf(&transform);
        TweenScale(transform, to, _selectScaleDuration).SetEase(_selectScaleEase).SetUnscaled();
    };
    if (_preselected)
    {
        _preselected->SetSelectionGlowActive(false, _glowFadeDuration, _glowFadeEase);
        scale(*_preselected, 1.0f);
    }
    _preselected = &button;
    button.SetSelectionGlowActive(true, _glowFadeDuration, _glowFadeEase);
    scale(button, _selectedCardScale);
    if (first)
    {
        SwapFooter().OwnedBy(*this).Forget();
    }
}

CTask<> CCampaignLocationChoiceMenu::SwapFooter()
{
    SlideFooter(CRectTransform::Of(_selectChapterButton->Object()), _selectRest + _footerSlideOffset, _footerSlideOutEase, _selectTween);
    co_await DelayUnscaled(_footerSlideDuration);
    // OnContinueClicked can be called during the wait, and Confirm then owns the continue button's
    // slide; going on would bring the button back in.
    if (_isLocationChosen)
    {
        co_return;
    }
    _selectChapterButton->Object().SetActive(false);
    _continueButton->Object().SetActive(true);
    CRectTransform::Of(_continueButton->Object()).SetAnchoredPosition(_continueRest + _footerSlideOffset);
    SlideFooter(CRectTransform::Of(_continueButton->Object()), _continueRest, _footerSlideInEase, _continueTween);
}

void CCampaignLocationChoiceMenu::OnContinueClicked()
{
    if (_isLocationChosen || !_preselected)
    {
        return;
    }
    // Set before anything else, so a second press cannot choose again or start a second Confirm. A
    // refused choice is logged and the closing sequence runs all the same.
    _isLocationChosen = true;
    if (!_user->PlayModes().GetCampaign().TryChooseNextLocation(_preselected->Location()))
    {
        LogError("Campaign location choice failed: {0}", EnumName(_preselected->Location()));
    }
    Confirm(_preselected.Get()).OwnedBy(*this).Forget();
}

// Plays the closing sequence, in which the waits set the pace and the tweens run alongside. By
// default the chosen card grows and is held for 0.6 + 1.0 seconds and then starts to fade; the
// whole menu follows 0.2 later and closes after another 0.3, about 2.1 seconds in all.
CTask<> CCampaignLocationChoiceMenu::Confirm(CCampaignLocationButton* chosen)
{
    SlideFooter(CRectTransform::Of(_continueButton->Object()), _continueRest + _footerSlideOffset, _footerSlideOutEase, _continueTween);
    for (const auto& card : _activeButtons)
    {
        if (card == chosen)
        {
            continue;
        }
        auto* group = &card->CanvasGroup();
        TweenFade(*group, 0, _confirmDuration).SetEase(_confirmFadeEase).SetUnscaled();
    }
    CTransform& transform = chosen->Object().Transform();
    CTweenRunner::Current().KillTweensOf(&transform);
    TweenScale(transform, _confirmedCardScale, _confirmDuration).SetEase(_confirmScaleEase).SetUnscaled();
    co_await DelayUnscaled(_confirmDuration + _confirmHoldDelay);
    auto* chosenGroup = &chosen->CanvasGroup();
    TweenFade(*chosenGroup, 0, _menuFadeDuration).SetEase(_menuFadeEase).SetUnscaled();
    co_await DelayUnscaled(_selectedCardFadeDelay);
    auto* menuGroup = _menuFadeGroup.Get();
    TweenFade(*menuGroup, 0, _menuFadeDuration).SetEase(_menuFadeEase).SetUnscaled();
    // Waits out the fade, so the menu closes when it can no longer be seen.
    co_await DelayUnscaled(_menuFadeDuration);
    CloseThisMenu();
}

} // namespace Morvik
