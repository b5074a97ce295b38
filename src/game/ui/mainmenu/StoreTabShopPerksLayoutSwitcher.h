#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/features/perks/PerkId.h"
#include "game/ui/mainmenu/MainMenuHudTabButton.h"

#include <array>
#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUserShopPerks;
class IUnlockConditionManager;

/// A badge of the store's tab button that moves aside while the shop perks' strip shows.
class CMarkerRelocation
{
public:
    void CaptureLockedPosition() { _lockedAnchoredPosition = _marker ? _marker->AnchoredPosition() : Platform::vec2{}; }
    void Apply(bool unlocked) const;

private:
    Platform::vec2 _unlockedAnchoredPosition{};
    Platform::COptionalRef<Platform::CRectTransform> _marker;
    Platform::vec2 _lockedAnchoredPosition{};

    AUTHORED_FIELDS(CMarkerRelocation, _unlockedAnchoredPosition, _marker)
};

/// The two-slot strip on the store's tab button that shows which shop perks (mission cash, mission gold) run, in the
/// order they were started; it shows only once the shop perks are unlocked, and then the store's icon shrinks.
class CStoreTabShopPerksLayoutSwitcher final : public Platform::CComponent,
                                               public OrvaneEngine::OrvaneFramework::IInitializable,
                                               public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    static constexpr float UnlockedIconScaleMultiplier = 0.8f;
    static constexpr float LockedIconScaleMultiplier = 1.0f;
    static const Platform::SColor ScFillColor;
    static const Platform::SColor HcFillColor;

    void Inject(IUnlockConditionManager& unlockConditionManager, CUserShopPerks& shopPerks, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void Tick() override;
    void Refresh();

    /// Throws std::invalid_argument for a perk that is not one of the two shop perks.
    static Platform::SColor FillColor(ServerData::EPerkId perkId);

protected:
    void OnDestroy() override;

private:
    void RefreshActivationOrder();
    void ApplySlots();
    void ApplySlot(std::size_t slot);
    bool IsPerkActive(ServerData::EPerkId perkId) const;

    Platform::CRef<Platform::CRectTransform> _bar;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _firstSlotFill;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _secondSlotFill;
    float _fillAnimationDuration = 0.3f;
    Platform::CRef<CMainMenuHudTabButton> _storeTabButton;
    CMarkerRelocation _noticedMarkerOverridePosition;
    CMarkerRelocation _importantMarkerOverridePosition;

    std::vector<ServerData::EPerkId> _activationOrder;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    std::array<std::optional<ServerData::EPerkId>, 2> _appliedSlotPerkIds;
    std::array<OrvaneEngine::CUiComponentImage*, 2> _slotFills{};
    Platform::CServiceRef<CUserShopPerks> _shopPerks;
    std::optional<bool> _appliedIsUnlocked;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CStoreTabShopPerksLayoutSwitcher, _bar, _firstSlotFill, _secondSlotFill, _fillAnimationDuration, _storeTabButton,
                    _noticedMarkerOverridePosition, _importantMarkerOverridePosition)
};

} // namespace Morvik
