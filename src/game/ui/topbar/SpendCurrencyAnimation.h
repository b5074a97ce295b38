#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/widgets/ViewContent.h"

#include <functional>

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

/// The label of a spent amount ("-1 500"): it pops in at its currency's field, drifts down and sideways, and fades.
/// Its object carries the pool's CPooledObject.
class CSpendCurrencyAnimation final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider) { _ctsProvider = &ctsProvider; }

    /// Places the label at the target and writes the amount.
    void Setup(int amount, const Platform::CRectTransform& target);
    /// Plays the animation, then hands the label back through the callback.
    void Play(std::function<void(CSpendCurrencyAnimation&)> onDone);
    Platform::CTask<> PlayAsync(std::function<void(CSpendCurrencyAnimation&)> onDone);

private:
    SViewContent _content;
    Platform::CRef<OrvaneEngine::CUiComponentText> _text;

    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;

    AUTHORED_FIELDS(CSpendCurrencyAnimation, _content, _text)
};

} // namespace Morvik
