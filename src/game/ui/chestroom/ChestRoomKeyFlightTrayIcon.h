#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/chestroom/ChestRoomKeyFlightKeyEntry.h"

#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Morvik
{

/// The small tray of key slots that drops in at the top of the mission's HUD while a key flies into it, and goes
/// back up out of view when no key is waiting. Slots fill from the left.
class CChestRoomKeyFlightTrayIcon final : public Platform::CComponent
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator);

    /// Shows slotCount slots, the first displayedCount owned, without animation. Slots are made as needed and kept.
    void SetKeys(int displayedCount, int slotCount);
    void SnapHidden();
    /// A cancelled slide snaps to its end and passes the cancellation on.
    Platform::CTask<> SlideInAsync(Platform::CCancellationToken token);
    Platform::CTask<> SlideOutAsync(Platform::CCancellationToken token);
    /// Where a slot stands in the world; the tray's own place when there is no such slot.
    Platform::vec3 GetKeySlotPosition(int slotIndex) const;
    void PlayInsertEffect(int slotIndex);

    Platform::vec2 ShownPosition() const { return _shownPosition; }
    Platform::vec2 HiddenPosition() const { return _shownPosition + _hiddenPositionOffset; }
    const std::vector<Platform::CRef<CChestRoomKeyFlightKeyEntry>>& KeyEntries() const { return _keyEntries; }

protected:
    void Awake() override;

private:
    Platform::CTask<> SlideAsync(Platform::vec2 end, float duration, Platform::EEase ease, Platform::CCancellationToken token);

    Platform::CRef<CChestRoomKeyFlightKeyEntry> _keyEntryTemplate;
    Platform::CRef<Platform::CRectTransform> _keysLayout;
    Platform::CRef<Platform::CRectTransform> _slideTransform;
    Platform::vec2 _hiddenPositionOffset{0, 150};
    Platform::EEase _slideOutEase = Platform::EEase::InSine;
    Platform::EEase _slideInEase = Platform::EEase::OutSine;
    float _slideOutDuration = 0.2f;
    float _slideInDuration = 0.25f;

    std::vector<Platform::CRef<CChestRoomKeyFlightKeyEntry>> _keyEntries;
    Platform::vec2 _shownPosition{0};
    bool _isShownPositionCaptured = false;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;

    AUTHORED_FIELDS(CChestRoomKeyFlightTrayIcon, _keyEntryTemplate, _keysLayout, _slideTransform, _hiddenPositionOffset, _slideOutEase,
                    _slideInEase, _slideOutDuration, _slideInDuration)
};

} // namespace Morvik
