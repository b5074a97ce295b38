#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Platform
{
class CRectTransform;
}

namespace OrvaneEngine
{
class CUiComponentText;
}

namespace ServerData
{
class CConsumableValueEntity;
}

namespace Morvik
{

class CUiEntityVisual;

/// One currency slot of a rewards panel: the reward's icon and its amount, which can count up from zero.
class CLeaderboardCurrencyReward final : public Platform::CComponent
{
public:
    /// Shows the reward and switches the slot on.
    void Setup(std::shared_ptr<const ServerData::CConsumableValueEntity> reward);
    void SetActive(bool isActive);
    void Hide() { SetActive(false); }
    /// Writes the amount in the short form.
    void UpdateValue(int value);
    /// Shows 0 at once, then counts up to the reward's amount over the duration after the delay; ends early when the
    /// token is cancelled.
    Platform::CTask<> PlayAnimation(float duration, Platform::CCancellationToken token, float delay);

    const std::shared_ptr<const ServerData::CConsumableValueEntity>& Entity() const { return _entity; }
    void SetEntity(std::shared_ptr<const ServerData::CConsumableValueEntity> entity) { _entity = std::move(entity); }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    /// The icon's rectangle, where flying reward particles start.
    Platform::CRectTransform& Holder() const;
    int AmountValue() const { return _amountValue; }

private:
    Platform::CRef<CUiEntityVisual> _iconImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _amountText;
    int _amountValue = 0;
    std::shared_ptr<const ServerData::CConsumableValueEntity> _entity;
    bool _isActive = false;

    AUTHORED_FIELDS(CLeaderboardCurrencyReward, _iconImage, _amountText)
};

} // namespace Morvik
