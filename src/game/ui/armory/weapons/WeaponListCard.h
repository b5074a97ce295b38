#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/items/IPooledViewObject.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "game/ui/armory/weapons/ArmoryWeaponsList.h"

#include <memory>
#include <vector>

namespace Platform
{
class CRectTransform;
}

namespace ServerData
{
class CDailyRewardsConfigBase;
}

namespace Morvik
{

class CHeadshotManiaPrizeManager;
class CMainMenuHud;
class CNewGamePlusProvider;
class CUiMarker;
class CWeaponsModifierPriceManager;

/// A card of the armory's weapon list: the rifle's icon on a panel in its rarity's colour, its name and tier, a ribbon
/// when owned or equipped, a sale ribbon while it is discounted and the armory sells it here, a lock while its world is still ahead, and a
/// glow while it is the selected one. The pooled list binds it to one entry after another.
class CWeaponListCard final : public Platform::CComponent,
                              public OrvaneEngine::IPooledViewObject,
                              public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using EWeaponId = ServerData::EWeaponId;
    static constexpr float Width = 412;

    void Inject(CWeaponsModifierPriceManager& modifierPriceManager, const ServerData::CWeaponsConfigBase& weaponsConfig,
                OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, CUser& user, CNewGamePlusProvider& newGamePlus,
                CHeadshotManiaPrizeManager* eventPrizeManager, const ServerData::CDailyRewardsConfigBase& dailyRewardsConfig);
    void Initialize() override;

    void Use(const OrvaneEngine::TPooledViewDataItem& data) override;
    void Recycle(std::function<void()> onComplete) override;
    void ForceInstantRecycle() override {}
    void CancelRecycle() override {}
    void SetPosition(Platform::vec3 position) override;
    void SetParent(Platform::CObject& parent) override;

    /// Glows, and marks the headshot event's rifle reward seen when this is an event rifle.
    void Select();
    void Unselect();

    EWeaponId Id() const { return _data ? _data->WeaponId : EWeaponId::None; }
    int Tier() const { return _data ? _data->Tier : 0; }
    const std::shared_ptr<CListViewWeaponData>& Data() const { return _data; }
    bool IsGlowing() const;
    /// The badge: an event rifle while the headshot event's rifle reward is unseen, or a free rifle of a reached world
    /// that the player has not taken yet.
    int GetMarkerCount() const;
    /// The colour of a rarity's panel and strip.
    Platform::SColor RarityColor(ServerData::EWeaponRarity rarity) const;

private:
    void Repaint();
    void SetGlow(bool on) const;
    bool IsLocked() const;
    /// Whether the weapon panel offers this entry for sale, were it not owned.
    bool IsSoldHere() const;
    CArmoryWeaponsViewList* List() const;

    Platform::CRef<Platform::CRectTransform> _transform;
    Platform::CRef<Platform::CRectTransform> _markerPoint;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<OrvaneEngine::CUiComponentText> _tierText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _nameText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _iconImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _glowImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _cardImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _rarityStrip;
    Platform::CRef<OrvaneEngine::CUiSpriteSwapper> _ribbonBgSwapper;
    Platform::CRef<OrvaneEngine::CUiComponentText> _ribbonText;
    Platform::CRef<Platform::CObject> _ribbonContent;
    Platform::CRef<Platform::CObject> _ribbonSale;
    Platform::CRef<Platform::CObject> _lock;
    /// By rarity, from None to CrossPromo.
    std::vector<Platform::SColor> _rarityColors;

    Platform::CServiceRef<CWeaponsModifierPriceManager> _modifierPriceManager;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<CHeadshotManiaPrizeManager> _eventPrizeManager;
    Platform::CServiceRef<const ServerData::CDailyRewardsConfigBase> _dailyRewardsConfig;
    Platform::CRef<CMainMenuHud> _mainMenuHud;
    std::shared_ptr<CListViewWeaponData> _data;
    Platform::CRef<CUiMarker> _uiMarker;

    AUTHORED_FIELDS(CWeaponListCard, _transform, _markerPoint, _button, _tierText, _nameText, _iconImage, _glowImage, _cardImage,
                    _rarityStrip, _ribbonBgSwapper, _ribbonText, _ribbonContent, _ribbonSale, _lock, _rarityColors)
};

} // namespace Morvik
