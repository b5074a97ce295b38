/*
 * Shows a contract notification that slides and fades in, can be tapped in the main menu to open
 * the matching contracts screen, and slides out again. Construct needs the injected services and
 * has to run before either animation, since it records the resting position both are measured
 * from. The touch lock follows whether the card takes touches, and HideNow, a show that is broken
 * off and the end of a hide each release it.
 */
#include "game/ui/contracts/toasts/BlacklistContractNotifyCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/contracts/Contract.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/ui/contracts/toasts/BlacklistNotifyCardAnimator.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/goto/GoToSignals.h"

namespace Morvik
{

using namespace Platform;

// The contract must not be null, as ContractId and GetGuid dereference it unchecked.
CBlacklistContractNotifyData::CBlacklistContractNotifyData(std::shared_ptr<CContract> contract, bool isRealtime)
    : _contract(std::move(contract)), _isRealtime(isRealtime)
{
}

ServerData::EContractId CBlacklistContractNotifyData::ContractId() const
{
    return _contract->Id();
}

std::string CBlacklistContractNotifyData::GetGuid() const
{
    return _contract->GetGuid();
}

void CBlacklistContractNotifyCard::Inject(IGameModeManager& gameModeManager, OrvaneEngine::ITranslation& translation,
                                          OrvaneEngine::IEventBus& eventBus, CUser& user, OrvaneEngine::IAudioManager& audioManager,
                                          OrvaneEngine::CEventSystem& eventSystem)
{
    _eventSystem = &eventSystem;
    _audioManager = &audioManager;
    _user = &user;
    _gameModeManager = &gameModeManager;
    _translation = &translation;
    _eventBus = &eventBus;
}

void CBlacklistContractNotifyCard::Construct()
{
    // Read once, before any slide moves the card. Taken later, it could pick up a position halfway
    // through an animation, and both slides would be off.
    _targetAnchoredPosition = RectTransform().AnchoredPosition();
    _cardGotoButton->SetAction([this] { ProcessGotoAction(); });
    // The lock is attached before HideNow, which already releases it.
    _touchLock.Attach(*_eventSystem, Object(), "SideContractToast");
    HideNow();
}

void CBlacklistContractNotifyCard::HideNow()
{
    SetVisible(false);
    SetInteractable(false);
    _touchLock.SetHeld(false);
}

void CBlacklistContractNotifyCard::Repaint(const CBlacklistContractNotifyData& data)
{
    _data = std::make_shared<CBlacklistContractNotifyData>(data);
    // Contract id 12 gives the key "Contract.Description.12". Without a translation the key itself
    // is shown, so the text is not left blank.
    const std::string key = Format("{0}.{1}", "Contract.Description", static_cast<int>(data.ContractId()));
    _descriptionText->SetValue(_translation->GetText(key).value_or(key));
    SetInteractable(true);
}

void CBlacklistContractNotifyCard::ApplyModeInteractivity(bool isMainMenu)
{
    // The button, the images and the canvas group switch together. Outside the main menu the card
    // stays visible, but touches go past it to what lies beneath.
    _cardGotoButton->SetInteractable(isMainMenu);
    SetRaycastTargets(isMainMenu);
    CanvasGroup().SetBlocksRaycasts(isMainMenu);
    // Over a mission the card takes no touch, so it lets nothing through the locks either.
    _touchLock.SetHeld(isMainMenu);
}

void CBlacklistContractNotifyCard::SetRaycastTargets(bool enabled)
{
    _cardImage->SetRaycastTarget(enabled);
    _iconImage->SetRaycastTarget(enabled);
}

bool CBlacklistContractNotifyCard::IsButtonInteractable() const
{
    // True only when the button, the group and the card image all accept touches; one of them
    // switched off is enough to make the card untappable.
    return _cardGotoButton->Interactable() && CanvasGroup().BlocksRaycasts() && _cardImage->RaycastTarget();
}

void CBlacklistContractNotifyCard::PlayParticles()
{
    if (_particle)
    {
        _particle->Play();
    }
}

void CBlacklistContractNotifyCard::StopParticles()
{
    if (_particle)
    {
        _particle->Stop();
    }
}

CTask<> CBlacklistContractNotifyCard::PlayShowAnimation(CCancellationToken token)
{
    auto& rect = RectTransform();
    const vec2 start = _targetAnchoredPosition + _slideInOffset;
    bool finished = false;
    // Puts the card away if the show ends before its last step, for instance when the task is
    // cancelled. It captures locals by reference, so it must be declared after them and is
    // destroyed before them.
    CScopeGuard putAway(
        [this, &rect, start, &finished]
        {
            // A card that is gone has nothing left to put away.
            if (!finished && IsAlive())
            {
                // The tweens go first, since one still running would write over the alpha and
                // position set below. Both are found because they carry this card as their target.
                CTweenRunner::Current().KillTweensOf(this);
                SetInteractable(false);
                _touchLock.SetHeld(false);
                CanvasGroup().SetAlpha(0);
                rect.SetAnchoredPosition(start);
                StopParticles();
            }
        });
    // The card is made transparent and moved to its start before anything plays, so it does not
    // flash at its resting place. With a rest of (0, -100) and an offset of (300, 0) it starts at
    // (300, -100).
    CanvasGroup().SetAlpha(0);
    rect.SetAnchoredPosition(start);
    PlayParticles();
    if (_showSound)
    {
        _audioManager->PlaySound2D(*_showSound, false);
    }
    auto* group = &CanvasGroup();
    // Unscaled time keeps the animation running at its normal pace when the game's time is slowed
    // or paused.
    const auto fade = TweenFloat(*this, 0, 1, _fadeInDuration, [group](float alpha) { group->SetAlpha(alpha); })
                          .SetEase(_fadeInEase)
                          .SetUnscaled()
                          .SetTarget(this);
    const vec2 target = _targetAnchoredPosition;
    const auto slide = TweenValue<vec2>(*this, start, target, _slideInDuration, [&rect](vec2 at) { rect.SetAnchoredPosition(at); })
                           .SetEase(_slideInEase)
                           .SetUnscaled()
                           .SetTarget(this);
    // The fade and the slide are already running while this is awaited, so the show lasts about as
    // long as its longest part, not the sum: an inner 0.2, a slide of 0.5 and a fade of 0.3 take
    // about 0.5.
    if (_innerAnimator)
    {
        co_await _innerAnimator->PlayShowAnimation(token);
    }
    // The slide may have finished during the inner animation, so it is awaited only while still
    // active; the fade below is treated alike.
    if (slide.IsActive())
    {
        co_await slide;
    }
    if (fade.IsActive())
    {
        co_await fade;
    }
    // Reached only after every part has ended; leaving at any earlier point lets the guard put the
    // card away.
    finished = true;
}

CTask<> CBlacklistContractNotifyCard::PlayHideAnimation(CCancellationToken token)
{
    // Unlike the guard in the show, this one has no finished flag: a completed hide and a
    // broken-off one both end transparent, untouchable and with the lock released. The position is
    // left alone, because the next show sets its own start.
    CScopeGuard hidden(
        [this]
        {
            if (IsAlive())
            {
                CTweenRunner::Current().KillTweensOf(this);
                CanvasGroup().SetAlpha(0);
                SetInteractable(false);
                _touchLock.SetHeld(false);
            }
        });
    StopParticles();
    auto& rect = RectTransform();
    auto* group = &CanvasGroup();
    // Starts from the present alpha, as the slide does from the present position, so the card
    // leaves without a jump even if it was not fully shown.
    const auto fade = TweenFloat(*this, group->Alpha(), 0, _fadeOutDuration, [group](float alpha) { group->SetAlpha(alpha); })
                          .SetEase(_fadeOutEase)
                          .SetUnscaled()
                          .SetTarget(this);
    const auto slide = TweenValue<vec2>(*this, rect.AnchoredPosition(), _targetAnchoredPosition + _slideOutOffset, _slideOutDuration,
                                        [&rect](vec2 at) { rect.SetAnchoredPosition(at); })
                           .SetEase(_slideOutEase)
                           .SetUnscaled()
                           .SetTarget(this);
    if (_innerAnimator)
    {
        co_await _innerAnimator->PlayHideAnimation(token);
    }
    if (slide.IsActive())
    {
        co_await slide;
    }
    if (fade.IsActive())
    {
        co_await fade;
    }
}

void CBlacklistContractNotifyCard::ProcessGotoAction()
{
    // Hiding comes before the mode check, so a tap dismisses the card even where it leads nowhere,
    // and the touch lock is released before a menu is asked to open.
    HideNow();
    if (!_gameModeManager->IsGameModeActive(EGameMode::MainMenu))
    {
        return;
    }
    // Every live event has side contracts; only the blacklist event shows them in a menu of its own.
    const auto& event = _user->LiveEvents().ActiveEvent();
    // With no active event the general contracts menu below is opened, as for every event other
    // than this one.
    if (event && event->EventId() == ServerData::ELiveEvent::BlacklistEvent)
    {
        _eventBus->Send(COpenMenuSignal(EMenuId::BlacklistEventMenu, true));
        return;
    }
    _eventBus->Send(CGotoOpenContractsMenuSignal(ServerData::EContractType::LiveEvent, EGotoDataSource::ContractsNotification));
}

REGISTER_COMPONENT(CBlacklistContractNotifyCard);

} // namespace Morvik
