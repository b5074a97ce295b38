/*
 * Declares the card component through which one weapon part is shown and picked. Its owner gives
 * it a part type and a click action, then calls Repaint with a weapon id and tier to put that
 * weapon's levels on it. A click handler receives the card itself, so it can read the part, tier
 * and level straight from it; the parts panel prices the next upgrade that way. Scene references
 * come from authored content, while services arrive through Inject.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"

#include <functional>

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CRectTransform;
}

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CNewGamePlusProvider;
class CResourceConfigs;
class CTranslationProvider;
class CUser;
class CWeaponPartLevelsViewer;
struct CArmoryBackWeaponsPartSignal;
struct CGotoWeaponUpgradesDataChangedSignal;

/// One card of the parts row: the part's icon and name, its level pips, a glow while chosen and a marker while a
/// mission asks for it.
class CWeaponPartListCard final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float UpgradeFlashSeconds = 0.45f;

    using CClickAction = std::function<void(CWeaponPartListCard&)>;

    void Inject(CTranslationProvider& translationProvider, CNewGamePlusProvider& newGamePlus, CResourceConfigs& resourceConfigs,
                const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;
    // Separate from the framework's parameterless Initialize above: this overload carries what
    // differs from card to card, the part and the click handler.
    void Initialize(ServerData::EWeaponPartType type, CClickAction onClick);

    /// Shows the part's levels on that owned weapon.
    void Repaint(ServerData::EWeaponId weaponId, int tier);
    void Select();
    void Unselect();
    void SetVisibleMarker(bool visible);
    /// The next pip turns green while the card's face flashes away for the upgrade's particles.
    void Upgrade();

    // None until a part has been assigned, which is why the panel tests for None before it adds a
    // part name to its button title.
    ServerData::EWeaponPartType Type() const { return _type; }
    int Tier() const { return _tier; }
    // The current level, not the one being bought: the panel prices Level() + 1, so a card at 3
    // asks for the price of 4.
    int Level() const;
    int MaxLevel() const { return _maxLevel; }
    // Strictly below the maximum: with a maximum of 5, level 4 can be upgraded and level 5 cannot.
    // The maximum starts at 0, so a card at level 0 or above that has not had it set answers
    // false.
    bool CanUpgrade() const { return Level() < _maxLevel; }
    /// The container's first child is not a card.
    int ViewIndex() const;
    float Width() const;
    Platform::CRectTransform& RectTransform() const;
    CWeaponPartLevelsViewer& ProgressViewer() const;
    bool IsSelected() const;

private:
    void RefreshName();
    void LoadIcon();
    void OnRequirementsChanged(const CGotoWeaponUpgradesDataChangedSignal& signal);
    void OnBackFromParts(const CArmoryBackWeaponsPartSignal& signal);
    Platform::CTask<> FlashBackground();

    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _iconImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _backgroundImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _nameText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _marker;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _glowImage;
    Platform::CRef<OrvaneEngine::CUiButton> _cardButton;
    Platform::CRef<CWeaponPartLevelsViewer> _progressViewer;

    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<CTranslationProvider> _translationProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;

    ServerData::EWeaponPartType _type = ServerData::EWeaponPartType::None;
    int _tier = 0;
    int _maxLevel = 0;
    CClickAction _onClickAction;
    Platform::CTask<> _flash;

    // Holds the eight scene references alone. The services, part type, tier, maximum level, click
    // action and flash task are runtime state and stay out of the list.
    AUTHORED_FIELDS(CWeaponPartListCard, _rectTransform, _iconImage, _backgroundImage, _nameText, _marker, _glowImage, _cardButton,
                    _progressViewer)
};

} // namespace Morvik
