/*
 * Takes a text from the pool for each request, plays it and holds it in _activeTexts until Update
 * finds its fade over and returns it. Inject builds the pool from the template and stores the bus,
 * so it has to run before Initialize and before the first request.
 */
#include "engine/infoviews/UiFloatingTextsManager.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"

namespace OrvaneEngine
{

using namespace Platform;

void CUiFloatingTextsManager::Inject(IEventBus& eventBus, OrvaneFramework::COrvaneInstantiator& instantiator)
{
    _floatingTextsPool = CSimpleEnginePool::Create(instantiator, _floatingTextTemplate.Get());
    _eventBus = &eventBus;
}

void CUiFloatingTextsManager::Initialize()
{
    _eventBus->AddTaskHandler(this, &CUiFloatingTextsManager::OnShowFloatingText);
}

void CUiFloatingTextsManager::OnShowFloatingText(const CShowFloatingTextSignal& signal)
{
    ShowFloatingText(signal.ScreenPos, signal.TextContent, signal.Color, signal.BlendDuration);
}

void CUiFloatingTextsManager::ShowFloatingText(vec2 screenPos, const std::string& textContent, const SColor& color, float blendDuration)
{
    auto& text = _floatingTextsPool->Get<CUiFloatingText>();
    text.Play(screenPos, textContent, color, blendDuration);
    _activeTexts.emplace_back(&text);
}

void CUiFloatingTextsManager::Update()
{
    // Walks from the end, so erasing an entry shifts only those already looked at.
    for (std::size_t index = _activeTexts.size(); index-- > 0;)
    {
        auto& text = _activeTexts[index];
        if (text && text->IsAlive())
        {
            continue;
        }
        // A reference that tests false leaves nothing to give back, so only its entry is dropped.
        if (text)
        {
            _floatingTextsPool->Return(*text);
        }
        _activeTexts.erase(_activeTexts.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

REGISTER_COMPONENT(CUiFloatingTextsManager);

} // namespace OrvaneEngine
