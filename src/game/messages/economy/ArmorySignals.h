#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBusSignal.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"

#include <memory>
#include <utility>

namespace OrvaneEngine
{
class CBundleLoadResult;
}

namespace Platform
{
class CRenderTarget;
}

namespace Morvik
{

/// The two panels of the armory tab: the weapon list and the chosen weapon's parts.
enum class EArmoryPanelType : int
{
    None = 0,
    Weapons = 1,
    Parts = 2,
};
ENUM_NAMES(EArmoryPanelType, None, Weapons, Parts)

/// The armory's 3D content was shown or hidden.
struct CArmoryContentVisibleChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CArmoryContentVisibleChangedSignal(bool isVisible) : IsVisible(isVisible) {}

    bool IsVisible;
};

/// The viewer is to show this weapon's model; answered by a weapon-loaded signal once it stands there.
struct CArmoryLoadWeaponSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CArmoryLoadWeaponSignal(ServerData::EWeaponId weaponId) : WeaponId(weaponId) {}

    ServerData::EWeaponId WeaponId;
};

/// The weapon asked for stands in the viewer.
struct CArmoryWeaponLoadedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The viewer's weapon needs content that is still being fetched: the download view follows this request.
struct CArmoryShowDownloadSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CArmoryShowDownloadSignal(std::shared_ptr<OrvaneEngine::CBundleLoadResult> bundleRequest)
        : BundleRequest(std::move(bundleRequest))
    {
    }

    std::shared_ptr<OrvaneEngine::CBundleLoadResult> BundleRequest;
};

/// The viewer's content request has ended, one way or the other.
struct CArmoryHideDownloadSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The armory tab switched to one of its panels.
struct CArmoryWeaponPanelChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CArmoryWeaponPanelChangedSignal(EArmoryPanelType panelType) : PanelType(panelType) {}

    EArmoryPanelType PanelType;
};

/// A part of a weapon was upgraded in the armory: alone from the parts panel, or as one of several by the smart upgrade.
struct CArmoryWeaponUpgradedSignal final : OrvaneEngine::IEventBusSignal
{
    CArmoryWeaponUpgradedSignal(ServerData::EWeaponPartType partType, ServerData::EWeaponId weaponId, int tier, float newLevel,
                                bool isSinglePartUpgraded)
        : PartType(partType), WeaponId(weaponId), Tier(tier), NewLevel(newLevel), IsSinglePartUpgraded(isSinglePartUpgraded)
    {
    }

    ServerData::EWeaponPartType PartType;
    ServerData::EWeaponId WeaponId;
    int Tier;
    /// The part's number of upgrades once upgraded: one less than its level.
    float NewLevel;
    bool IsSinglePartUpgraded;
};

/// The smart upgrade has taken every part as far as it can go.
struct CArmoryMaxUpgradesCompletedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The armory left a weapon's parts for its weapon list.
struct CArmoryBackWeaponsPartSignal final : OrvaneEngine::IEventBusSignal
{
};

/// A part card was chosen: the viewer looks at that part.
struct CArmoryWeaponPartSelectedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CArmoryWeaponPartSelectedSignal(ServerData::EWeaponPartType type) : Type(type) {}

    ServerData::EWeaponPartType Type;
};

/// A weapon of the list was chosen: the viewer and the panels show it.
struct CArmoryWeaponSelectedSignal final : OrvaneEngine::IEventBusSignal
{
    CArmoryWeaponSelectedSignal(ServerData::EWeaponId weaponId, int weaponTier) : WeaponId(weaponId), WeaponTier(weaponTier) {}

    ServerData::EWeaponId WeaponId;
    int WeaponTier;
};

/// The player equipped this weapon from the armory.
struct CArmoryWeaponEquippedSignal final : OrvaneEngine::IEventBusSignal
{
    CArmoryWeaponEquippedSignal(ServerData::EWeaponId weaponId, int weaponTier) : WeaponId(weaponId), WeaponTier(weaponTier) {}

    ServerData::EWeaponId WeaponId;
    int WeaponTier;
};

/// The viewer's camera draws into this picture now.
struct CArmoryCameraStartedRendererSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CArmoryCameraStartedRendererSignal(std::shared_ptr<Platform::CRenderTarget> texture) : Texture(std::move(texture)) {}

    std::shared_ptr<Platform::CRenderTarget> Texture;
};

/// The viewer's camera let its picture go: whoever showed it lets go too.
struct CArmoryCameraResetRenderTextureSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The image that shows the viewer changed its size, in pixels.
struct CArmorySceneRendererSizeChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CArmorySceneRendererSizeChangedSignal(int width, int height) : PixelSize(width, height) {}

    std::pair<int, int> PixelSize;
};

/// The parts a mission still asks for, each with the number of upgrades it needs: the part cards pulse those levels.
struct CGotoWeaponUpgradesDataChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CGotoWeaponUpgradesDataChangedSignal(Platform::COrderedMap<ServerData::EWeaponPartType, int> data) : Data(std::move(data)) {}

    Platform::COrderedMap<ServerData::EWeaponPartType, int> Data;
};

} // namespace Morvik
