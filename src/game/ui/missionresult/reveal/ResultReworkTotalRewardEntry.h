/*
 * Declares the view of a single total, which holds only what is displayed, while the sums
 * themselves are kept by the manager that drives it.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <optional>

namespace ServerData
{
// Declaring the enum with its underlying type is enough to pass it by value here without its full
// definition.
enum class EValueEntity : int;
}

namespace Morvik
{

/// One currency's running total in the reveal: its icon and the sum counted so far.
class CResultReworkTotalRewardEntry final : public Platform::CComponent
{
public:
    void SetActive(bool active);
    void Reveal(ServerData::EValueEntity currency);
    void SetAmount(int amount);
    Platform::CTask<> CountAsync(int toValue, float duration, Platform::EEase ease, Platform::CCancellationToken token);

    int DisplayedAmount() const { return _displayedAmount; }
    bool IsActive() const;
    // Particles for this currency attach to the entry's own object.
    Platform::CObject& ParticleHolder() { return Object(); }

private:
    void KillCount();

    Platform::CRef<Platform::CUiImage> _icon;
    Platform::CRef<OrvaneEngine::CUiComponentText> _amountText;
    // The number on screen at this moment, which during a count lies between the old and the new
    // sum; the next count starts from it.
    int _displayedAmount = 0;
    // Handle of the latest count, kept so that a new count or a reveal can kill it; empty before
    // the first one.
    std::optional<Platform::CTween> _countTween;

    AUTHORED_FIELDS(CResultReworkTotalRewardEntry, _icon, _amountText)
};

} // namespace Morvik
