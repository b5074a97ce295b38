#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CHorizontalLayoutGroup;
class CRectTransform;
} // namespace Platform

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CArmoryWeaponsMarkersManager;
class CResourceConfigs;
class CUser;

/// The base of the armory's horizontal card lists: the scrolled content with its layout and the marker row above.
class CBaseWeaponViewList : public Platform::CComponent
{
public:
    static constexpr float DefaultSpacing = 15;

    void Inject(const CResourceConfigs& resourceConfigs, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::IEventBus& eventBus, CUser& user);

    /// The layout's spacing, or the default without one.
    float Spacing() const;
    CArmoryWeaponsMarkersManager& MarkersManager() const;

protected:
    Platform::CRef<CArmoryWeaponsMarkersManager> _markersManager;
    Platform::CRef<Platform::CRectTransform> _cardsContainer;
    Platform::COptionalRef<Platform::CHorizontalLayoutGroup> _horizontalLayoutGroup;

    const CResourceConfigs* ResourceConfigs = nullptr;
    OrvaneEngine::OrvaneFramework::COrvaneInstantiator* Instantiator = nullptr;
    const ServerData::CWeaponsConfigBase* WeaponsConfig = nullptr;
    OrvaneEngine::ITranslation* Translation = nullptr;
    OrvaneEngine::IEventBus* EventBus = nullptr;
    CUser* User = nullptr;

    AUTHORED_FIELDS(CBaseWeaponViewList, _markersManager, _cardsContainer, _horizontalLayoutGroup)
};

} // namespace Morvik
