#include "game/ui/tutorial/UiTutorialHighlight.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CUiTutorialHighlight);

void CUiTutorialHighlight::Construct()
{
    if (_canvas)
    {
        _canvas->SetEnabled(false);
    }
    SetEnabled(false);
    if (_canvasGroup)
    {
        _canvasGroup->SetAlpha(0.0f);
    }
}

void CUiTutorialHighlight::Initialize()
{
    _eventBus->Subscribe(this, &CUiTutorialHighlight::ShowTutorialHighlight);
    _eventBus->Subscribe(this, &CUiTutorialHighlight::HideTutorialHighlight);
    _eventBus->Subscribe(this, &CUiTutorialHighlight::OnGameModeLoadStarted);
}

void CUiTutorialHighlight::ShowTutorialHighlight(const CShowTutorialHighlightSignal& signal)
{
    ShowAt(signal.Target, signal.SizeOffset, signal.AnchoredOffset, signal.Type);
}

void CUiTutorialHighlight::ShowAt(std::shared_ptr<ITutorialHighlightPoint> target, Platform::vec2 sizeOffset, Platform::vec2 anchoredOffset,
                                  ETutorialHighlightRectType type)
{
    _fade.Kill();
    if (_circleImage)
    {
        _circleImage->Object().SetActive(type == ETutorialHighlightRectType::Circle);
    }
    if (_rectangleImage)
    {
        _rectangleImage->Object().SetActive(type == ETutorialHighlightRectType::Rectangle);
    }
    if (_canvas && !_canvas->IsEnabled())
    {
        ApplyValues(target, sizeOffset, anchoredOffset);
    }
    if (_canvas)
    {
        _canvas->SetEnabled(true);
    }
    SetEnabled(true);
    const float current = _canvasGroup ? _canvasGroup->Alpha() : 0.0f;
    _fade = FadeTo(0.0f, current * BlendTime)
                .OnComplete(
                    [this, target, sizeOffset, anchoredOffset]
                    {
                        ApplyValues(target, sizeOffset, anchoredOffset);
                        _fade = FadeTo(FadeAlpha, BlendTime);
                    });
}

void CUiTutorialHighlight::ApplyValues(std::shared_ptr<ITutorialHighlightPoint> target, Platform::vec2 sizeOffset,
                                       Platform::vec2 anchoredOffset)
{
    _anchoredOffset = anchoredOffset;
    _targetRect = std::move(target);
    if (_targetRect && _highlightRect)
    {
        Platform::vec2 size = _targetRect->Size() + sizeOffset;
        _frameSize = Platform::vec2(std::round(size.x * 1000.0f) / 1000.0f, std::round(size.y * 1000.0f) / 1000.0f);
        _highlightRect->SetSizeDelta(_frameSize);
    }
    Place();
    SetEnabled(true);
}

void CUiTutorialHighlight::LateUpdate()
{
    Place();
}

void CUiTutorialHighlight::Place()
{
    if (!_targetRect || !_highlightRect)
    {
        return;
    }
    const Platform::vec2 point = _targetRect->Point();
    _highlightRect->Transform().SetPosition({point.x, point.y, 0.0f});
    _highlightRect->SetAnchoredPosition(_highlightRect->AnchoredPosition() + _anchoredOffset);
    KeepOnScreen();
}

void CUiTutorialHighlight::KeepOnScreen()
{
    // A control near the screen's edge would have its frame's line run off it: the frame gives up the part that
    // would not show, on that side only, so it still goes round the control wherever it can. A circle keeps its round.
    const Platform::CRectTransform* screen = _highlightRect->ParentRect();
    if (!screen || !_rectangleImage || !_rectangleImage->Object().ActiveSelf())
    {
        return;
    }
    // The drawn rectangle stands out past the frame's own rect by the image's size delta.
    const Platform::vec2 outset = Platform::CRectTransform::Of(_rectangleImage->Object()).SizeDelta() * 0.5f;
    // The frame is anchored at the screen's middle and turns about its own.
    const Platform::SRect bounds = screen->Rect();
    const Platform::vec2 low = bounds.Min - bounds.Center() + outset;
    const Platform::vec2 high = bounds.Max() - bounds.Center() - outset;
    Platform::vec2 position = _highlightRect->AnchoredPosition();
    Platform::vec2 size = _frameSize;
    for (int axis = 0; axis < 2; ++axis)
    {
        const float from = std::max(position[axis] - size[axis] * 0.5f, low[axis]);
        const float to = std::min(position[axis] + size[axis] * 0.5f, high[axis]);
        if (to > from)
        {
            position[axis] = (from + to) * 0.5f;
            size[axis] = to - from;
        }
    }
    _highlightRect->SetAnchoredPosition(position);
    _highlightRect->SetSizeDelta(size);
}

void CUiTutorialHighlight::Hide()
{
    _fade.Kill();
    _fade = FadeTo(0.0f, BlendTime).OnComplete([this] { SetHidden(); });
}

void CUiTutorialHighlight::OnGameModeLoadStarted(const CGameModeLoadStartedSignal&)
{
    // The frame stands above every screen, the loading curtain too: fading out there, it showed round a button that
    // the curtain had already covered. What it pointed at goes with the screen, so it goes at once.
    _fade.Kill();
    if (_canvasGroup)
    {
        _canvasGroup->SetAlpha(0.0f);
    }
    SetHidden();
}

void CUiTutorialHighlight::SetHidden()
{
    if (_canvas)
    {
        _canvas->SetEnabled(false);
    }
    SetEnabled(false);
}

Platform::CTween CUiTutorialHighlight::FadeTo(float alpha, float duration)
{
    Platform::CCanvasGroup* group = _canvasGroup.Get();
    if (!group)
    {
        return {};
    }
    return Platform::TweenFloat(*this, group->Alpha(), alpha, duration, [group](float value) { group->SetAlpha(value); }).SetUnscaled();
}

} // namespace Morvik
