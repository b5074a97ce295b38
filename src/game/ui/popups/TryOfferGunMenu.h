#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "data/weapons/EWeaponId.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/popups/TryGunMenuCore.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CTweener;
class CUiColorSwapper;
class CUiComponentImage;
class CUiComponentText;
class CUiSpriteSwapper;
class CUiTextBgResizer;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CObject;
}

namespace ServerData
{
class CWeaponConfig;
class CWeaponsConfig;
} // namespace ServerData

namespace Morvik
{

class CLuckyWheelMenuTrigger;
class CNewGamePlusProvider;
class CResourceConfigs;
class CUser;
class IOffer;
class IRemoteConfig;

/// How the menu dresses for one rifle it can offer. The entry's place among the menu's visuals is the index its colour
/// and sprite swappers take.
struct STryOfferGunWeaponVisual
{
    ServerData::EWeaponId WeaponId = ServerData::EWeaponId::None;
    /// The particles behind the rifle, switched on while the menu shows it.
    Platform::CRef<Platform::CObject> ParticleSource;
    /// The text key of the menu's title for it.
    std::string LocalizationTitleKey;
    /// The artwork behind the rifle.
    std::string SpecialBackground;

    AUTHORED_FIELDS(STryOfferGunWeaponVisual, WeaponId, ParticleSource, LocalizationTitleKey, SpecialBackground)
};

/// Before a mission at which a rifle offer is due, lets the player play it with the offered rifle at the chapter's
/// tiers, free or for a rewarded advert, or miss out and play with the rifle in hand. The mission's energy is spent when
/// it opens, so once it is filled it closes only by one of those choices, each of which starts the mission: neither
/// the back key nor a tap beside it closes it.
class CTryOfferGunMenu final : public CMorvikMenu<CTryOfferGunMenu, CTryGunMenuCore>
{
public:
    EMenuId MenuId() const override { return EMenuId::TryOfferGunMenu; }
    /// A menu left unfilled by a bad offer has no mission to start, so only then may the back key close it.
    bool CanBeClosedByEscape() override { return !_isFilled; }

    /// The menu's own services after the try-gun menus'.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CLuckyWheelMenuTrigger& luckyWheelMenuTrigger, CNewGamePlusProvider& newGamePlus, CUser& user,
                const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfig& weaponsConfig, IRemoteConfig& remoteConfig,
                OrvaneEngine::ITranslation& translation);
    void Initialize() override;
    void OnMenuCloseEnd() override;

    /// Fills the menu for a weapon offer and the mission it is to start, right before it opens. An offer it cannot show
    /// is logged and leaves the menu unfilled.
    void Setup(std::shared_ptr<IOffer> offer, SMissionPlayData missionData);

    /// Whether the last Setup filled the menu (until it closes).
    bool IsFilled() const { return _isFilled; }
    const std::vector<STryOfferGunWeaponVisual>& WeaponVisuals() const { return _weaponVisualsMap; }

protected:
    OrvaneEngine::CTweener& TryGunTweener() const override;
    OrvaneEngine::CTweener& TryGunForAdTweener() const override;
    /// The rifle is lent at the tier of the chapter being played.
    int TryGunTier() const override;

private:
    bool TrySetTargetWeapon(const IOffer& offer);
    void ShowWeapon(const STryOfferGunWeaponVisual& visual);
    void ShowTierRange();
    void ShowTitle(const STryOfferGunWeaponVisual& visual);
    void DeactivateParticle();

    std::vector<Platform::CRef<OrvaneEngine::CUiColorSwapper>> _colorSwappers;
    std::vector<Platform::CRef<OrvaneEngine::CUiSpriteSwapper>> _spriteSwappers;
    Platform::CRef<OrvaneEngine::CUiTextBgResizer> _titleBgResizer;
    Platform::CRef<OrvaneEngine::CUiTextBgResizer> _tierTextBgResizer;
    Platform::CRef<OrvaneEngine::CUiComponentText> _titleText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _tierText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _specialBgImage;
    Platform::CRef<OrvaneEngine::CTweener> _tryGunForAdTweener;
    Platform::CRef<OrvaneEngine::CTweener> _tryGunTweener;
    std::vector<STryOfferGunWeaponVisual> _weaponVisualsMap;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;

    Platform::CRef<Platform::CObject> _currentParticle;
    bool _isFilled = false;

    AUTHORED_FIELDS_EXTEND(CTryOfferGunMenu, CTryGunMenuCore, _colorSwappers, _spriteSwappers, _titleBgResizer, _tierTextBgResizer,
                           _titleText, _tierText, _weaponImage, _specialBgImage, _tryGunForAdTweener, _tryGunTweener, _weaponVisualsMap)
};

} // namespace Morvik
