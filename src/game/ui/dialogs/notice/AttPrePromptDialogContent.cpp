/*
 * Holds back a dialog's close button until a glow has played, and keeps an input lock on that
 * button while the dialog is up. Show adds the lock and starts the animation under a fresh
 * cancellation source; CloseDialog records the player's answer, and Hide reads that record to
 * decide whether the dialog must return. Initialize has to run before Show, since it creates the
 * lock that Show uses.
 */
#include "game/ui/dialogs/notice/AttPrePromptDialogContent.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "game/input/InputLock.h"

namespace Morvik
{

using namespace Platform;

// Defaulted here, where CInputLock is a complete type; the header only forward-declares it, and
// the unique_ptr needs the full type to destroy it.
CAttPrePromptDialogContent::CAttPrePromptDialogContent() = default;
CAttPrePromptDialogContent::~CAttPrePromptDialogContent() = default;

void CAttPrePromptDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                        OrvaneEngine::ITranslation& translation, OrvaneEngine::CEventSystem& eventSystem)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _eventSystem = &eventSystem;
}

void CAttPrePromptDialogContent::Initialize()
{
    _inputLock = std::make_unique<CInputLock>("AttPrePromptDialog", EInputLockLayer::FullscreenOverlay, CloseButton()->Object(), true);
    CBaseDialogContentCore::Initialize();
}

void CAttPrePromptDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    // The same content can be shown again, so an answer from an earlier showing must not count for
    // this one.
    _answered = false;
    _eventSystem->AddInputLocker(*_inputLock);
    CBaseDialogContentCore::Show(std::move(signal));
    // An animation left from an earlier showing is cancelled first, or two runs would drive the
    // same images.
    if (_attentionSource)
    {
        _attentionSource->Cancel();
    }
    _attentionSource = CtsProvider().GetNewLinkedCts();
    PlayAttentionAnimation(_attentionSource->Token()).CancelledBy(_attentionSource->Token()).Forget();
}

void CAttPrePromptDialogContent::Hide()
{
    // However the dialog closed, the lock goes with it; closed without the player's answer, it comes back once the
    // dialog menu is free, because the tracking prompt waits on that answer.
    if (_inputLock)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
    }
    if (!_answered)
    {
        ShowAgainWhenFree();
    }
    CBaseDialogContentCore::Hide();
}

void CAttPrePromptDialogContent::CloseDialog()
{
    // Set before the base closes the dialog, so that Hide does not ask for another showing.
    _answered = true;
    _eventSystem->RemoveInputLocker(*_inputLock);
    EventBus().Send(CAttPrePromptClosedSignal());
    CBaseDialogContentCore::CloseDialog();
}

CTask<> CAttPrePromptDialogContent::PlayAttentionAnimation(CCancellationToken token)
{
    // The guard runs on each way out of the coroutine, but acts only after a cancel; a run that
    // finishes has reached the end state by itself.
    CScopeGuard finished(
        [this, token]
        {
            if (token.IsCancellationRequested())
            {
                ShowAttentionEnd();
            }
        });
    OrvaneEngine::CUiComponentImage* glow = &*_glowImage;
    OrvaneEngine::CUiComponentImage* closeImage = &*_closeButtonImage;
    closeImage->SetColor(SColor(1, 1, 1, 0), true);
    glow->SetColor(SColor(1, 1, 1, 0), true);
    // Alpha 0 only hides the image; switching the object off also keeps the button from being
    // pressed during the glow.
    CloseButton()->Object().SetActive(false);
    co_await DelayUnscaled(0.5);
    co_await TweenFade(*glow, 0, 1, 0.5f).SetUnscaled();
    // Out and back twice: two seconds, ending at the scale it started from.
    co_await TweenScale(glow->Object().Transform(), 1.3f, 0.5f).SetLoops(4, ELoopType::Yoyo).SetUnscaled();
    co_await DelayUnscaled(0.5);
    // By now 0.5 + 0.5 + 2 + 0.5 = 3.5 seconds have passed, the value of CloseButtonShownAfter, so
    // the two must change together. The button works from here, while its image is still fading
    // in.
    CloseButton()->Object().SetActive(true);
    co_await TweenFade(*closeImage, 0, 1, 0.3f).SetEase(EEase::OutBack).SetUnscaled();
}

// Sets at once what a full run ends with. The scale is reset because a cancel can stop the pulse
// anywhere between 1 and 1.3, and the button is switched on because a cancel may come before the
// animation does so.
void CAttPrePromptDialogContent::ShowAttentionEnd()
{
    _glowImage->SetColor(SColor(1, 1, 1, 1), true);
    _closeButtonImage->SetColor(SColor(1, 1, 1, 1), true);
    _glowImage->Object().Transform().SetLocalScale(vec3(1));
    CloseButton()->Object().SetActive(true);
}

REGISTER_COMPONENT(CAttPrePromptDialogContent);

} // namespace Morvik
