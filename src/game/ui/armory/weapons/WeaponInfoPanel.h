/*
 * Declares two parts of the armory's header that follow the same event-bus signals: one shows the
 * selected weapon's name and stat cards, the other its upgrade level. Services come in through
 * Inject and are kept as service references, so injection has to precede any handler that reads
 * them. A selection signal carries the weapon, and a part signal narrows what the stat cards show.
 * The info panel owns the stat providers that its cards read from. Both classes keep handles to
 * their running animations as members, next to the state those animations belong to.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/EWeaponStatId.h"
#include "game/ui/armory/weapons/WeaponStatProviders.h"
#include "game/ui/menus/animation/JumpRectComponent.h"

#include <memory>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class CTextWaveAnim;
class ICtsProvider;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
class CContainer;
class CRectTransform;
} // namespace Platform

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CJumpRectComponent;
class CNewGamePlusProvider;
class CUser;
class CUserWeapons;
class CWeaponStatCard;
struct CArmoryBackWeaponsPartSignal;
struct CArmoryWeaponPartSelectedSignal;
struct CArmoryWeaponSelectedSignal;
struct CArmoryWeaponUpgradedSignal;

/// The armory's header over the rifle: its name and tier, and its six stat cards, repainted for the selected rifle and
/// for the part the parts panel looks at.
class CWeaponInfoPanel final : public Platform::CComponent,
                               public OrvaneEngine::OrvaneFramework::IConstructable,
                               public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using EWeaponId = ServerData::EWeaponId;

    CWeaponInfoPanel();
    // The panel has no field for the CUser itself; of the player's data it keeps a reference to
    // CUserWeapons only.
    void Inject(const ServerData::CWeaponsConfigBase& weaponsConfig, CUser& user, OrvaneEngine::ICtsProvider& ctsProvider,
                OrvaneEngine::ITranslation& translation, Platform::CContainer& container, OrvaneEngine::IEventBus& eventBus);
    void Construct() override;
    void Initialize() override;

    // A card's Repaint needs a weapon, a tier and a part, but only the part is passed here. The
    // weapon and tier therefore have to be settled before this is called.
    void RepaintStats(ServerData::EWeaponPartType partType);
    // Returned by value, so a caller's copy does not follow later selections.
    std::pair<EWeaponId, int> SelectedWeapon() const { return _selectedWeapon; }
    const std::string& NameText() const { return _weaponNameText->Text(); }

private:
    void WeaponSelected(const CArmoryWeaponSelectedSignal& signal);
    void OnPartSelected(const CArmoryWeaponPartSelectedSignal& signal);
    void OnBackToWeapons(const CArmoryBackWeaponsPartSignal& signal);
    void RepaintName();
    Platform::CTask<> PlayNameWave();

    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponNameText;
    Platform::COptionalRef<OrvaneEngine::CTextWaveAnim> _weaponNameWaveAnimator;
    // Each card names its stat through Id(), which has the same type as the keys of the provider
    // map below.
    std::vector<Platform::CRef<CWeaponStatCard>> _statCards;

    // Owns the providers. CWeaponStatCard::Initialize keeps only a raw pointer to the one it is
    // given, so an entry must not be removed or replaced while a card still uses it.
    Platform::COrderedMap<ServerData::EWeaponStatId, std::unique_ptr<CWeaponStatProgressProvider>> _statProgressProvidersMap;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<CUserWeapons> _weapons;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<Platform::CContainer> _container;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // None with tier 0 stands for no selection, which is what SelectedWeapon() returns until a
    // weapon is stored here.
    std::pair<EWeaponId, int> _selectedWeapon{EWeaponId::None, 0};
    Platform::CTask<> _nameAnimation;

    AUTHORED_FIELDS(CWeaponInfoPanel, _weaponNameText, _weaponNameWaveAnimator, _statCards)
};

/// The selected rifle's upgrade level, steps taken over steps possible. It drops away and comes back with each new
/// rifle, and jumps on each upgrade.
class CWeaponInfoLevelPanel final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using EWeaponId = ServerData::EWeaponId;

    void Inject(CNewGamePlusProvider& newGamePlus, const ServerData::CWeaponsConfigBase& weaponsConfig,
                OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    /// "taken + 1 / total + 1", the total from the tier's content.
    std::string LevelText(EWeaponId weaponId, int tier) const;
    // The tier matters as well as the weapon, since the total comes from the tier's content. With
    // 3 of 10 steps taken, the level reads 4 of 11.
    void RepaintWeaponLevel(EWeaponId weaponId, int tier);

private:
    void OnWeaponSelected(const CArmoryWeaponSelectedSignal& signal);
    void OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal);
    // The id and tier are taken by value: a coroutine can outlive the signal that started it, and
    // a reference into that signal would dangle after the first suspension.
    Platform::CTask<> SwitchAsync(EWeaponId weaponId, int tier);
    void SetContentY(float y) const;
    void KillTweens();

    Platform::CRef<Platform::CRectTransform> _viewContent;
    Platform::CRef<Platform::CCanvasGroup> _viewGroup;
    // A default that authored content can replace, as the field is listed in AUTHORED_FIELDS
    // below.
    float _hideAnimationPosY = -40;
    Platform::CRef<OrvaneEngine::CUiComponentText> _levelText;
    // Optional, so it has to be tested before use; the panel must also work without it.
    Platform::COptionalRef<CJumpRectComponent> _jumper;

    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    // Unlike the hide position this is not an authored field, so it holds 0 until the code sets
    // it.
    float _startContentPosY = 0;
    Platform::CTask<> _switchTask;
    std::vector<Platform::CTween> _tweens;

    AUTHORED_FIELDS(CWeaponInfoLevelPanel, _viewContent, _viewGroup, _hideAnimationPosY, _levelText, _jumper)
};

} // namespace Morvik
