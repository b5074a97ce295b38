/*
 * Keeps a growing list of cloned key slots and moves one rect between a shown and a hidden
 * anchored position. The shown position is read once from the rect and the hidden one is derived
 * from it, so the capture in Awake has to come before a snap or slide. Both slides share one
 * coroutine and differ only in target, duration and ease.
 */
#include "game/ui/chestroom/ChestRoomKeyFlightTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

namespace Morvik
{

using namespace Platform;

void CChestRoomKeyFlightTrayIcon::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator)
{
    _instantiator = &instantiator;
}

void CChestRoomKeyFlightTrayIcon::Awake()
{
    if (!_isShownPositionCaptured)
    {
        _shownPosition = _slideTransform->AnchoredPosition();
        _isShownPositionCaptured = true;
    }
    // The template only serves as the source of clones; SetKeys switches each shown clone on
    // itself.
    _keyEntryTemplate->Object().SetActive(false);
}

void CChestRoomKeyFlightTrayIcon::SetKeys(int displayedCount, int slotCount)
{
    while (static_cast<int>(_keyEntries.size()) < slotCount)
    {
        auto& entry = _instantiator->Instantiate(*_keyEntryTemplate, &_keysLayout->Object());
        _keyEntries.emplace_back(&entry);
    }
    // Runs over all entries, not just slotCount, so that slots left from an earlier, larger count
    // are switched off.
    for (int i = 0; i < static_cast<int>(_keyEntries.size()); ++i)
    {
        auto& entry = *_keyEntries[i];
        const bool shown = i < slotCount;
        entry.Object().SetActive(shown);
        if (shown)
        {
            entry.SetOwnedInstant(i < displayedCount);
        }
    }
}

void CChestRoomKeyFlightTrayIcon::SnapHidden()
{
    // Makes sure the shown position is captured before the tray moves; captured afterwards, it
    // would be the hidden place.
    Awake();
    _slideTransform->SetAnchoredPosition(HiddenPosition());
}

CTask<> CChestRoomKeyFlightTrayIcon::SlideAsync(vec2 end, float duration, EEase ease, CCancellationToken token)
{
    auto& rect = *_slideTransform;
    CTween slide = TweenValue<vec2>(
                       rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](vec2 at) { rect.SetAnchoredPosition(at); }, end, duration)
                       .SetEase(ease);
    // The tween is passed as a parameter, which the coroutine keeps in its frame; a capture would
    // die with the temporary lambda.
    CTask<> wait = [](CTween tween) -> CTask<> { co_await tween; }(slide);
    wait.CancelledBy(token);
    try
    {
        co_await wait;
    }
    catch (const CTaskCancelled&)
    {
        // Killed before the snap so that the tween can't move the tray away from its end again.
        slide.Kill();
        if (_slideTransform)
        {
            _slideTransform->SetAnchoredPosition(end);
        }
        throw;
    }
}

CTask<> CChestRoomKeyFlightTrayIcon::SlideInAsync(CCancellationToken token)
{
    return SlideAsync(_shownPosition, _slideInDuration, _slideInEase, token);
}

CTask<> CChestRoomKeyFlightTrayIcon::SlideOutAsync(CCancellationToken token)
{
    return SlideAsync(HiddenPosition(), _slideOutDuration, _slideOutEase, token);
}

vec3 CChestRoomKeyFlightTrayIcon::GetKeySlotPosition(int slotIndex) const
{
    // With three entries, 0 to 2 are valid, while -1 and 3 fall back to the layout's position. The
    // test is against the entries made, so a switched-off slot still counts.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_keyEntries.size()))
    {
        return _keysLayout->Transform().Position();
    }
    return _keyEntries[slotIndex]->Transform().Position();
}

void CChestRoomKeyFlightTrayIcon::PlayInsertEffect(int slotIndex)
{
    if (slotIndex >= 0 && slotIndex < static_cast<int>(_keyEntries.size()))
    {
        _keyEntries[slotIndex]->PlayInsertEffect();
    }
}

REGISTER_COMPONENT(CChestRoomKeyFlightTrayIcon);

} // namespace Morvik
