#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/liveevents/LiveEventMenuExclusiveContext.h"

#include <string>

namespace OrvaneEngine
{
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

class CUser;
struct CWeaponResourceConfig;

/// The holiday event's exclusive reward: the rifle at the end of its track, pictured as the armory draws it, with its
/// name.
class CLiveEventChristmasExclusiveContext final : public CLiveEventMenuExclusiveContext
{
public:
    void Inject(const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig, CUser& user,
                OrvaneEngine::ITranslation& translation);

    ServerData::ELiveEvent Id() const override;
    void Repaint() override;
    /// The client config of the rifle among the event's drawn rewards, or none.
    const CWeaponResourceConfig* GetWeaponConfig() const;
    /// The sprite the picture shows; empty until a rifle was found.
    const std::string& WeaponSprite() const { return _weaponSprite; }

private:
    Platform::CRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _weaponNameText;

    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::string _weaponSprite;

    AUTHORED_FIELDS_EXTEND(CLiveEventChristmasExclusiveContext, CLiveEventMenuExclusiveContext, _weaponImage, _weaponNameText)
};

} // namespace Morvik
