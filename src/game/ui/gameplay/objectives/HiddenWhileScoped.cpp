#include "game/ui/gameplay/objectives/HiddenWhileScoped.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CHiddenWhileScoped);

void CHiddenWhileScoped::Initialize()
{
    _eventBus->Subscribe(this, &CHiddenWhileScoped::OnZoomSwitch);
    _eventBus->Subscribe(this, &CHiddenWhileScoped::OnScopeLens);
    _eventBus->Subscribe(this, &CHiddenWhileScoped::OnLoadingScreenHidden);
}

void CHiddenWhileScoped::OnZoomSwitch(const CZoomSwitchSignal& signal)
{
    // Out on the switch rather than at the end of the zoom, so the lens is clear as soon as it is up; back only once
    // the lens has gone, as it stays a moment while the rifle drops.
    if (!signal.IsZoomIn && _lensUp)
    {
        return;
    }
    _fade.Cancel();
    _fade = Fade(signal.IsZoomIn ? 0.0f : 1.0f);
}

void CHiddenWhileScoped::OnScopeLens(const CScopeLensSignal& signal)
{
    _lensUp = signal.IsUp;
    _fade.Cancel();
    _fade = Fade(_lensUp ? 0.0f : 1.0f);
}

void CHiddenWhileScoped::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    _fade.Cancel();
    _lensUp = false;
    _canvasGroup->SetAlpha(1);
}

CTask<> CHiddenWhileScoped::Fade(float target)
{
    CCanvasGroup& group = *_canvasGroup;
    // Real time: the banners it covers run on real time too.
    co_await TweenFade(group, target, _fadeDuration).SetUnscaled();
}

} // namespace Morvik
