#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/menus/MorvikMenu.h"

#include <string>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{
class CTweener;
class CUiComponentImage;
class CUiComponentText;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CNewGamePlusProvider;
class CResourceConfigs;
class CUser;

/// Over the blacklist menu: the tiers of the event's rifle that its main reward grants, from the campaign's tier on,
/// or, once claimed, the tiers up to the highest the player holds; the rifle in its scope's sight.
class CBlacklistEventRewardDialogMenu final : public CMorvikMenu<CBlacklistEventRewardDialogMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CNewGamePlusProvider& newGamePlus, const ServerData::CWeaponsConfigBase& weaponsConfig,
                OrvaneEngine::ITranslation& translation, CUser& user, const CResourceConfigs& resourceConfigs);

    EMenuId MenuId() const override { return EMenuId::BlacklistEventRewardDialogMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// "Tier 7", or "Tier 7-9" for a rifle granted at three tiers.
    std::string GetDisplayTierText() const;
    OrvaneEngine::CUiComponentText& TierText() const;
    OrvaneEngine::CTweener& ScopeTweener() const;

private:
    void Repaint();
    void RepaintWeapon();

    Platform::CRef<OrvaneEngine::CUiComponentText> _tierText;
    Platform::CRef<OrvaneEngine::CTweener> _scopeTweener;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _weaponNameText;
    /// The plate under the name, folded away with it when there is no rifle to name.
    Platform::COptionalRef<Platform::CObject> _weaponPlate;

    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;

    AUTHORED_FIELDS_EXTEND(CBlacklistEventRewardDialogMenu, CMorvikMenuCore, _tierText, _scopeTweener, _weaponImage, _weaponNameText,
                           _weaponPlate)
};

} // namespace Morvik
