#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/MonoPanel.h"

namespace OrvaneEngine
{
class CUiComponentImage;
}

namespace ServerData
{
enum class EWeaponRarity : int;
}

namespace Morvik
{

class CResourceConfigs;

/// The frame behind a weapon's icon in the colours of its rarity; hidden for no rarity.
class CWeaponRarityCard final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Inject(const CResourceConfigs& resourceConfigs);
    void Construct() override;
    void Repaint(ServerData::EWeaponRarity rarity);

private:
    Platform::CRef<OrvaneEngine::CUiComponentImage> _bgImage;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;

    AUTHORED_FIELDS_EXTEND(CWeaponRarityCard, CMonoPanel, _bgImage)
};

} // namespace Morvik
