#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/config/ValueEntityResourceConfig.h"

#include <string>
#include <vector>

namespace OrvaneEngine
{
class CUiSheetParticleModule;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CResourceConfigs;
class CUser;

/// Dresses the flying event points in the running live event's own currency icon: the points have no icon of
/// their own, each event's config holds its currency's. With no event running they keep their authored sprite.
class CEventPointParticleLook final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(const CResourceConfigs& resourceConfigs, CUser& user, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    /// Looks again at the running event.
    void Refresh();
    /// The sprite the particles wear, empty while they keep the authored one.
    const std::string& ShownSprite() const { return _shownSprite; }

private:
    void Show(const std::string& sprite);

    std::vector<Platform::CRef<OrvaneEngine::CUiSheetParticleModule>> _emitters;
    EValueEntityIconSize _iconSize = EValueEntityIconSize::Medium;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::string _shownSprite;

    AUTHORED_FIELDS(CEventPointParticleLook, _emitters, _iconSize)
};

} // namespace Morvik
