#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

#include <memory>

namespace OrvaneEngine
{
class CUiComponentImage;
class CUiComponentText;
} // namespace OrvaneEngine

namespace ServerData
{
class CConsumableValueEntity;
}

namespace Morvik
{

class CResourceConfigs;
class CSoftCurrencyInflationHandler;
class CUiEntityVisual;

/// A card for an amount of a consumable (currency, energy, skip-its...), in that entity's colours, whose amount can
/// count up; reward particles start from it.
class CEntityCurrencyReward final : public CMonoPanel
{
public:
    void Inject(const CResourceConfigs& resourceConfigs, const CSoftCurrencyInflationHandler& inflationHandler);

    /// Shows the entity; soft currency grows with the player's chapter unless scaling is ignored.
    void Setup(std::shared_ptr<const ServerData::CConsumableValueEntity> entity, bool isVisible, bool asReward, bool ignoreScaling);
    /// Switches the whole card on or off.
    void SetVisible(bool visible) override;
    void RepaintColorPalette();
    void RepaintCount();
    void RepaintIcon(bool asReward);
    void UpdateValue(int value);
    void ResetCountText();
    /// Counts the amount up from zero after the delay.
    Platform::CTask<> PlayCountUpAsync(float duration, Platform::CCancellationToken token, float delay = 0);
    Platform::CTask<> PlayCountUpAsync(float duration, float delay, Platform::CCancellationToken token)
    {
        return PlayCountUpAsync(duration, token, delay);
    }

    Platform::CRectTransform& Holder() const { return RectTransform(); }
    const std::shared_ptr<const ServerData::CConsumableValueEntity>& Entity() const { return _entity; }
    CUiEntityVisual& IconVisual() const { return *_iconVisual; }
    OrvaneEngine::CUiComponentText& CountText() const { return *_countValueText; }
    bool IsActive() const;

private:
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _cardImage;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _countImage;
    Platform::CRef<CUiEntityVisual> _iconVisual;
    Platform::CRef<OrvaneEngine::CUiComponentText> _countValueText;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const CSoftCurrencyInflationHandler> _inflationHandler;
    std::shared_ptr<const ServerData::CConsumableValueEntity> _entity;

    AUTHORED_FIELDS_EXTEND(CEntityCurrencyReward, CMonoPanel, _cardImage, _countImage, _iconVisual, _countValueText)
};

} // namespace Morvik
