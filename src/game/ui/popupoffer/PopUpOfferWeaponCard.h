#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/popupoffer/PopUpOfferLayoutItem.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>

namespace OrvaneEngine
{
class ITranslation;
}

namespace ServerData
{
class CWeaponConfig;
class CWeaponsConfigBase;
} // namespace ServerData

namespace Morvik
{

class CNewGamePlusProvider;
class CUserWeapons;
struct CWeaponResourceConfig;

/// The weapon's card in an offer pop-up: its picture, its name and the tier it comes at.
class CPopUpOfferWeaponCard final : public CMonoPanel, public IPopUpOfferLayoutItem
{
public:
    void Inject(OrvaneEngine::ITranslation& translation, CNewGamePlusProvider& newGamePlus, const CUserWeapons& userWeapons,
                const ServerData::CWeaponsConfigBase& weaponsConfig);

    /// Shows the weapon. False, with the card left hidden, for an entity that is no configured weapon with a tier.
    bool Setup(std::shared_ptr<const ServerData::IValueEntity> entity);

    Platform::CRectTransform& Holder() const override { return RectTransform(); }
    std::shared_ptr<const ServerData::IValueEntity> Entity() const override { return _entity; }
    void SetHolder(const Platform::CRectTransform& holder) override;

    OrvaneEngine::CUiComponentText& NameText() const { return *_nameText; }
    OrvaneEngine::CUiComponentText& TierText() const { return *_tierText; }
    bool ShowsTier() const { return _tierBadge->ActiveSelf(); }
    OrvaneEngine::CUiComponentImage& IconImage() const { return *_iconImage; }

private:
    Platform::CRef<OrvaneEngine::CUiComponentText> _tierText;
    // The plate the tier stands on: a rifle without a tier shows neither.
    Platform::CRef<Platform::CObject> _tierBadge;
    Platform::CRef<OrvaneEngine::CUiComponentText> _nameText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _iconImage;

    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<const CUserWeapons> _userWeapons;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    std::shared_ptr<const ServerData::IValueEntity> _entity;
    const ServerData::CWeaponConfig* _serverDataConfig = nullptr;
    const CWeaponResourceConfig* _modelConfig = nullptr;

    AUTHORED_FIELDS_EXTEND(CPopUpOfferWeaponCard, CMonoPanel, _tierText, _tierBadge, _nameText, _iconImage)
};

} // namespace Morvik
