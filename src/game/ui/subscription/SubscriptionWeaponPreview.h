#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/menus/IMenuPart.h"

#include <string>

namespace OrvaneEngine
{
class CUiComponentImage;
}

namespace ServerData
{
class CPlayModesConfig;
class CWeaponConfig;
class CWeaponsConfig;
} // namespace ServerData

namespace Morvik
{

class CUserPlayModes;
class CUserWeapons;

/// The picture of the subscriber's rifle for the tier of the chapter last played, on the subscription's menus and its
/// store card. Its menu repaints it at every opening.
class CSubscriptionWeaponPreview final : public Platform::CComponent, public OrvaneEngine::IMenuOpenStart
{
public:
    void Inject(const ServerData::CPlayModesConfig& playModesConfig, const ServerData::CWeaponsConfig& weaponsConfig,
                CUserPlayModes& userPlayModes, CUserWeapons& userWeapons);

    void OnMenuOpenStart() override { Repaint(); }
    void Repaint();

    /// The subscriber's rifle for the tier of the chapter last played, or null when the tables hold none.
    static const ServerData::CWeaponConfig* FindPremiumWeapon(const ServerData::CPlayModesConfig& playModesConfig,
                                                              const ServerData::CWeaponsConfig& weaponsConfig,
                                                              const CUserPlayModes& userPlayModes);

private:
    /// The sprite to show, empty for none.
    std::string FindPicture() const;

    Platform::CRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    /// The sprite shown when the rifle has no picture.
    std::string _fallbackWeaponPreviewImage;

    Platform::CServiceRef<const ServerData::CPlayModesConfig> _playModesConfig;
    Platform::CServiceRef<const ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CServiceRef<CUserPlayModes> _userPlayModes;
    Platform::CServiceRef<CUserWeapons> _userWeapons;

    AUTHORED_FIELDS(CSubscriptionWeaponPreview, _weaponImage, _fallbackWeaponPreviewImage)
};

} // namespace Morvik
