/*
 * Declares the component that frames a tutorial target, driven either by direct calls to ShowAt
 * and Hide or by show and hide signals from the event bus. The target, its offset and the wanted
 * frame size are held as fields between calls, next to a handle on the current fade. The bus
 * arrives through Inject, which has to come before any code that uses it.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGameModeLoadStartedSignal;
struct CHideTutorialHighlightSignal;
struct CShowTutorialHighlightSignal;

/// The tutorial highlight: a rectangle or circle frame faded in over the screen around a target.
class CUiTutorialHighlight final : public Platform::CComponent,
                                   public OrvaneEngine::OrvaneFramework::IConstructable,
                                   public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float FadeAlpha = 0.85f;
    static constexpr float BlendTime = 0.2f;

    // Only stores the bus; nothing is subscribed at this point.
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Construct() override;
    void Initialize() override;

    // Neither the type nor the raw sizeOffset has a field of its own, and ApplyValues takes no
    // type, so the choice of shape has to take effect while this call runs.
    void ShowAt(std::shared_ptr<ITutorialHighlightPoint> target, Platform::vec2 sizeOffset, Platform::vec2 anchoredOffset,
                ETutorialHighlightRectType type);
    void Hide();

protected:
    void LateUpdate() override;

private:
    void ShowTutorialHighlight(const CShowTutorialHighlightSignal& signal);
    // The signal's content is not read, so a hide by signal and a direct call to Hide run the same
    // code.
    void HideTutorialHighlight(const CHideTutorialHighlightSignal&) { Hide(); }
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal&);
    void SetHidden();
    void ApplyValues(std::shared_ptr<ITutorialHighlightPoint> target, Platform::vec2 sizeOffset, Platform::vec2 anchoredOffset);
    void Place();
    void KeepOnScreen();
    Platform::CTween FadeTo(float alpha, float duration);

    Platform::CRef<Platform::CRectTransform> _highlightRect;
    Platform::CRef<Platform::CUiImage> _rectangleImage;
    Platform::CRef<Platform::CUiImage> _circleImage;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<Platform::CCanvas> _canvas;

    // Shared ownership keeps the point object alive for as long as it is held here; it is null
    // until a target is first set.
    std::shared_ptr<ITutorialHighlightPoint> _targetRect;
    Platform::vec2 _anchoredOffset{0.0f};
    /// The frame's size as asked for, before it gives up what would leave the screen.
    Platform::vec2 _frameSize{0.0f};
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CTween _fade;

    // Just the five scene references are authored; the target, offset, size, bus and fade are
    // run-time state.
    AUTHORED_FIELDS(CUiTutorialHighlight, _highlightRect, _rectangleImage, _circleImage, _canvasGroup, _canvas)
};

} // namespace Morvik
