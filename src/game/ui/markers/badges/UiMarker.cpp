/*
 * Shows a badge with a number or an exclamation sign when its count function gives more than zero.
 * Activity, pause and explicit refreshes all go through Refresh, which hides the badge first and
 * shows it again only if every condition holds. Hiding works through the canvas group's alpha and
 * the pulse, so the object itself stays active.
 */
#include "game/ui/markers/badges/UiMarker.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"

namespace Morvik
{

REGISTER_COMPONENT(CUiMarker);

void CUiMarker::Initialize(EMenuMarkerType markerType)
{
    _markerType = markerType;
    // Taps go through the badge to what it marks.
    _canvasGroup->SetInteractable(false);
}

void CUiMarker::Setup(std::function<int()> getCountFunc, EMenuMarkerInfoType infoType)
{
    // Only stores the function: the badge keeps its present look until the next Refresh.
    _getCountFunc = std::move(getCountFunc);
    _infoType = infoType;
}

void CUiMarker::SetActive(bool active)
{
    _isActive = active;
    Refresh();
}

void CUiMarker::SetPause(bool paused)
{
    _isPaused = paused;
    Refresh();
}

void CUiMarker::SetParent(Platform::CRectTransform& parent, bool worldPositionStays)
{
    Object().SetParent(&parent.Object(), worldPositionStays);
}

bool CUiMarker::IsShown() const
{
    // Alpha doubles as the shown state, so there is no separate flag to keep in step.
    return _canvasGroup->Alpha() > 0;
}

void CUiMarker::Refresh()
{
    // Hiding first means that each early exit below, and a count of zero or less, leaves the badge
    // hidden.
    Hide();
    // The count function is not called while the badge is paused or inactive.
    if (_isPaused || !_isActive || !_getCountFunc)
    {
        return;
    }
    if (const int count = _getCountFunc(); count > 0)
    {
        Show(count);
    }
}

void CUiMarker::Hide()
{
    _canvasGroup->SetAlpha(0);
    // The pulse is optional; a badge without one just changes its alpha.
    if (auto* pulse = _pulseTweener.Get())
    {
        pulse->Disable();
    }
}

void CUiMarker::Show(int count)
{
    _canvasGroup->SetAlpha(1);
    if (auto* pulse = _pulseTweener.Get())
    {
        pulse->Enable();
    }
    ShowValue(count);
}

void CUiMarker::ShowValue(int count)
{
    if (count == 0)
    {
        return;
    }
    // Both go dark first, so a badge that drops from 3 to 1 doesn't keep its number beside the
    // sign.
    _exclaimIcon->SetAlpha(0);
    _text->SetAlpha(0);
    switch (_infoType)
    {
    case EMenuMarkerInfoType::Auto:
        // A count of 3 shows as the number 3, while a count of 1 shows the exclamation icon.
        if (count > 1)
        {
            _text->SetValue(count);
            _text->SetAlpha(1);
        }
        else
        {
            _exclaimIcon->SetAlpha(1);
            _text->SetValue("!");
        }
        break;
    case EMenuMarkerInfoType::OnlyExclamation:
        _exclaimIcon->SetAlpha(1);
        _text->SetValue("!");
        break;
    case EMenuMarkerInfoType::OnlyNumber:
        _text->SetValue(count);
        _text->SetAlpha(1);
        break;
    // The badge is shown and may pulse, but with neither icon nor number.
    case EMenuMarkerInfoType::None:
        break;
    }
}

} // namespace Morvik
