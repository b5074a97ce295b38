/*
 * Runs the life of a dialog content that is shown many times. Show lets the derived class accept
 * the signal, paints the texts and starts the pop-in from the same reset state; Hide cancels that
 * animation and makes the panel invisible and untouchable. The cancellation source made for each
 * animation links the two. CloseDialog only sends a request and hides nothing itself.
 */
#include "game/ui/dialogs/BaseDialogContent.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/tween/KillTweensOnCancel.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"

namespace Morvik
{

using namespace Platform;

namespace DialogContentDetail
{

constexpr float HiddenScale = 0.1f;
constexpr float FadeDuration = 0.36f;
constexpr float PopDuration = 0.32f;
constexpr double TitleDelay = 0.1;

} // namespace DialogContentDetail

void CBaseDialogContentCore::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                    OrvaneEngine::ITranslation& translation)
{
    _eventBus = &eventBus;
    _ctsProvider = &ctsProvider;
    _translation = &translation;
}

void CBaseDialogContentCore::Initialize()
{
    // A virtual call: a derived Hide runs here, so a derived Initialize must first prepare
    // whatever its Hide relies on.
    Hide();
    if (_closeButton)
    {
        _closeButton->SetAction([this] { CloseDialog(); });
    }
}

void CBaseDialogContentCore::Show(std::shared_ptr<const IDialogSignal> signal)
{
    // A null signal or one of another class ends here, with the former signal, texts and visual
    // state untouched.
    if (!signal || !TakeSignal(signal))
    {
        return;
    }
    _signal = std::move(signal);
    // An empty key skips the text, so what a derived Show painted before calling this one stays; a
    // key that is set would overwrite it.
    if (!_headerTitleKey.empty())
    {
        SetHeaderTitle(_translation->GetText(_headerTitleKey));
    }
    if (!_dialogMessageKey.empty())
    {
        SetDialogMessage(_translation->GetText(_dialogMessageKey));
    }
    ResetVisual();
    _showAnimation = PlayShowAnimation();
}

void CBaseDialogContentCore::Hide()
{
    // The cancel comes before the switch-off below, because a cancelled animation runs
    // ResetVisual, which turns raycasts and interaction back on.
    if (_cancellationTokenSource)
    {
        _cancellationTokenSource->Cancel();
    }
    // Not only see-through: a hidden content stays a child of the dialog menu under every later dialog.
    CCanvasGroup& group = _tableContent.CanvasGroup();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
}

void CBaseDialogContentCore::CloseDialog()
{
    _eventBus->Send(CCloseMenuSignal(EMenuId::DialogMenu));
}

void CBaseDialogContentCore::SetHeaderTitle(const std::optional<std::string>& text)
{
    if (_headerTitleText)
    {
        _headerTitleText->SetValue(text);
    }
}

void CBaseDialogContentCore::SetDialogMessage(const std::optional<std::string>& text)
{
    if (_dialogMessageText)
    {
        _dialogMessageText->SetValue(text);
    }
}

void CBaseDialogContentCore::SetActiveCloseButton(bool active)
{
    if (_closeButton)
    {
        _closeButton->Object().SetActive(active);
    }
}

std::string CBaseDialogContentCore::ButtonLabel(std::string_view key) const
{
    // A key without a translation gives an empty label.
    return ToUpper(_translation->GetText(key).value_or(std::string()));
}

// Puts the panel where the animation starts: transparent, at a tenth of its size and with its
// title unlit, yet already taking input. It runs before each animation and again when one is
// cancelled.
void CBaseDialogContentCore::ResetVisual()
{
    CCanvasGroup& group = _tableContent.CanvasGroup();
    group.SetAlpha(1);
    group.SetBlocksRaycasts(true);
    group.SetInteractable(true);
    group.SetAlpha(0);
    _tableContent.RectTransform().Transform().SetLocalScale(vec3(DialogContentDetail::HiddenScale));
    if (_headerTitleText)
    {
        _headerTitleText->SetAlpha(0);
    }
}

CTask<> CBaseDialogContentCore::PlayShowAnimation()
{
    // Tweens left from an earlier show would compete with the new ones for the same alpha and
    // scale.
    _tableContent.KillTweens(false);
    _cancellationTokenSource = _ctsProvider->GetNewLinkedCts();
    CCancellationToken token = _cancellationTokenSource->Token();
    // The title's short wait is cancelled too: a content hidden meanwhile must not light its title afterwards.
    CTask<> animation = AnimateShow(token);
    animation.CancelledBy(token);
    return animation;
}

CTask<> CBaseDialogContentCore::AnimateShow(CCancellationToken token)
{
    // Runs however the coroutine ends, but acts only after a cancel; a finished animation keeps
    // its full size and alpha.
    CScopeGuard reset(
        [this, token]
        {
            if (token.IsCancellationRequested())
            {
                ResetVisual();
            }
        });
    CCanvasGroup* group = &_tableContent.CanvasGroup();
    // Real time: dialogs open over a paused mission too.
    CTween fade = TweenFade(*group, 1, DialogContentDetail::FadeDuration).SetEase(EEase::InOutSine).SetTarget(group).SetUnscaled();
    // OutBack carries the scale a little past 1 before it settles there.
    CTween pop =
        TweenScale(_tableContent.RectTransform().Transform(), 1.0f, DialogContentDetail::PopDuration).SetEase(EEase::OutBack).SetUnscaled();
    auto registration = KillTweensOnCancel(token, {fade, pop});
    co_await DelayUnscaled(DialogContentDetail::TitleDelay);
    if (_headerTitleText)
    {
        _headerTitleText->SetAlpha(1);
    }
    if (_headerWaveText)
    {
        // Runs beside the animation under the same token; nothing here waits for its end.
        _headerWaveText->PlayAnim(token).Forget();
    }
    // Both tweens have been running since before the title's delay, so the awaits do not add up:
    // the fade ends at about 0.36 seconds, when the pop of 0.32 is already over.
    co_await fade;
    co_await pop;
}

void CBaseDialogContentCore::ShowAgainWhenFree()
{
    if (_signal)
    {
        // The signal is given away and cleared, so a second call before the next Show sends
        // nothing.
        _eventBus->Send(CDialogLeftUnansweredSignal(std::move(_signal)));
        _signal = nullptr;
    }
}

} // namespace Morvik
