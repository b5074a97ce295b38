/*
 * Declares the component that ties a list of scene objects to a minimum graphics quality. The
 * level and the list are authored content, while the two services arrive through Inject, which
 * must run before Initialize uses them.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CGraphicsQuality;
// Declared with its underlying type, which makes the enum complete enough for _minimumLevel to be
// held by value.
enum class EGraphicsQuality : int;
struct CGraphicQualityChangedSignal;

/// Keeps scene objects that only the stronger qualities afford (extra props, particles) active from a minimum level on.
class CQualityBasedDisabler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CGraphicsQuality& quality, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

private:
    void Refresh();
    void OnQualityChanged(const CGraphicQualityChangedSignal& signal);

    // Starts at the enumerator of value zero when the content sets no level.
    EGraphicsQuality _minimumLevel{};
    std::vector<Platform::CRef<Platform::CObject>> _objects;
    Platform::CServiceRef<CGraphicsQuality> _quality;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CQualityBasedDisabler, _minimumLevel, _objects)
};

} // namespace Morvik
