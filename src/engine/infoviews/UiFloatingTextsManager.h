#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/infoviews/UiFloatingText.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/SimpleEnginePool.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{

class IEventBus;

namespace OrvaneFramework
{
class COrvaneInstantiator;
}

/// Asks the floating-texts manager, as a bus task, to show a text at a canvas point.
struct CShowFloatingTextSignal
{
    CShowFloatingTextSignal(Platform::vec2 screenPos, std::string textContent, Platform::SColor color, float blendDuration)
        : ScreenPos(screenPos), TextContent(std::move(textContent)), Color(color), BlendDuration(blendDuration)
    {
    }

    Platform::vec2 ScreenPos;
    std::string TextContent;
    Platform::SColor Color;
    float BlendDuration;
};

/// Shows short rising texts from a pool of copies of one template, on request over the bus; each goes back to
/// the pool in the frame after its fade ends.
class CUiFloatingTextsManager final : public Platform::CComponent, public OrvaneFramework::IInitializable
{
public:
    void Inject(IEventBus& eventBus, OrvaneFramework::COrvaneInstantiator& instantiator);
    void Initialize() override;
    void ShowFloatingText(Platform::vec2 screenPos, const std::string& textContent, const Platform::SColor& color, float blendDuration);
    std::size_t ActiveCount() const { return _activeTexts.size(); }

protected:
    void Update() override;

private:
    void OnShowFloatingText(const CShowFloatingTextSignal& signal);

    Platform::CRef<CUiFloatingText> _floatingTextTemplate;
    std::vector<Platform::CRef<CUiFloatingText>> _activeTexts;
    std::unique_ptr<CSimpleEnginePool> _floatingTextsPool;
    Platform::CServiceRef<IEventBus> _eventBus;

    AUTHORED_FIELDS(CUiFloatingTextsManager, _floatingTextTemplate)
};

} // namespace OrvaneEngine
