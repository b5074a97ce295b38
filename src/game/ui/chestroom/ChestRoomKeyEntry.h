#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/graphics/UiImage.h"

#include <optional>

namespace Morvik
{

/// One chest-room key slot: the key image shown (owned) or gone (empty). Spending an owned key plays a short
/// swell-and-fade; setting the state the slot already has does nothing, so a repaint never replays it. The same
/// slot stands in the room's footer, in the mission's key tray and on the map's tray icon.
class CChestRoomKeyEntry final : public Platform::CComponent
{
public:
    /// Shows the state at once, stopping a running spend.
    void SetOwnedInstant(bool owned);
    /// Moves to the state: a key that goes from owned to empty is spent with its animation.
    void SetOwned(bool owned);

    /// No value until the slot was first set.
    std::optional<bool> IsOwned() const { return _isOwned; }
    bool IsSpending() const { return _spendSequence.IsActive(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CaptureInitialScale();
    void StopSpend();
    void Show(float alpha);
    void PlaySpend();

    Platform::CRef<Platform::CUiImage> _keyImage;
    float _spendScaleUpAmount = 0.35f;
    float _spendDuration = 0.25f;

    Platform::vec3 _initialKeyScale{1};
    bool _isInitialScaleCaptured = false;
    Platform::CSequence _spendSequence;
    std::optional<bool> _isOwned;

    AUTHORED_FIELDS(CChestRoomKeyEntry, _keyImage, _spendScaleUpAmount, _spendDuration)
};

} // namespace Morvik
