#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <functional>

namespace OrvaneEngine
{
class CTweener;
class CUiComponentCanvasGroup;
class CUiComponentImage;
class CUiComponentText;
} // namespace OrvaneEngine

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

/// What kind of badge a marker is: each kind has its own look.
enum class EMenuMarkerType : int
{
    None = 0,
    Notification = 1,
    Important = 2,
};
ENUM_NAMES(EMenuMarkerType, None, Notification, Important)

/// What a positive count shows on the badge.
enum class EMenuMarkerInfoType : int
{
    None = 0,
    OnlyNumber = 1,
    OnlyExclamation = 2,
    /// The number above one, an exclamation mark at one.
    Auto = 3,
};
ENUM_NAMES(EMenuMarkerInfoType, None, OnlyNumber, OnlyExclamation, Auto)

/// The small badge on a button or card that says something new waits behind it: a number or an exclamation mark,
/// pulsing while seen. It shows while its owner keeps it active and unpaused and its count is above zero at the
/// last refresh; the count is not watched, so owners refresh it when their data changes.
class CUiMarker final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Initialize(EMenuMarkerType markerType);
    void Setup(std::function<int()> getCountFunc, EMenuMarkerInfoType infoType);
    void Refresh();
    void SetActive(bool active);
    void SetPause(bool paused);
    /// Keeps the world position.
    void SetParent(Platform::CRectTransform& parent) { SetParent(parent, true); }
    void SetParent(Platform::CRectTransform& parent, bool worldPositionStays);

    EMenuMarkerType MarkerType() const { return _markerType; }
    bool IsShown() const;

private:
    void Hide();
    void Show(int count);
    void ShowValue(int count);

    Platform::CRef<OrvaneEngine::CUiComponentCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CUiComponentText> _text;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _exclaimIcon;
    Platform::COptionalRef<OrvaneEngine::CTweener> _pulseTweener;

    EMenuMarkerInfoType _infoType = EMenuMarkerInfoType::None;
    EMenuMarkerType _markerType = EMenuMarkerType::None;
    std::function<int()> _getCountFunc;
    bool _isPaused = false;
    bool _isActive = false;

    AUTHORED_FIELDS(CUiMarker, _canvasGroup, _text, _exclaimIcon, _pulseTweener)
};

} // namespace Morvik
