#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{

class ITranslation;

/// Shows a line of text as a tooltip: the text itself, or a translation key with its arguments.
struct CSignalTooltip : IEventBusSignal
{
    explicit CSignalTooltip(std::string content, bool useLocalizations = true, std::vector<std::string> localizationArgs = {})
        : Content(std::move(content)), UseLocalizations(useLocalizations), LocalizationArgs(std::move(localizationArgs))
    {
    }
    /// A translated text with holes that the arguments fill.
    CSignalTooltip(std::string content, std::vector<std::string> localizationArgs)
        : CSignalTooltip(std::move(content), true, std::move(localizationArgs))
    {
    }

    std::string Content;
    bool UseLocalizations;
    std::vector<std::string> LocalizationArgs;
};

/// Something that shows a short text for a moment.
class ITooltip
{
public:
    virtual ~ITooltip() = default;
    virtual void ShowTooltip(const std::string& content) = 0;
    virtual void ShowTooltipLocalized(const std::string& key, const std::vector<std::string>& localizationArgs) = 0;
};

/// A floating line of text that anyone can show over the bus: it fades in, drifts up, fades out and hides; a new
/// one cuts the running one short.
class CSimpleTooltip : public Platform::CComponent,
                       public ITooltip,
                       public OrvaneFramework::IConstructable,
                       public OrvaneFramework::IInitializable
{
public:
    void Inject(IEventBus& eventBus, ITranslation& translation);
    void Construct() override;
    void ShowTooltip(const std::string& content) override;
    void ShowTooltipLocalized(const std::string& key, const std::vector<std::string>& localizationArgs) override;
    void Initialize() override;
    void Kill(bool disableSceneObject);

private:
    void OnTooltip(const CSignalTooltip& signal);
    void Tween();

    Platform::CRef<CUiComponentText> _text;
    Platform::CRef<CUiComponentGraphicGroup> _holder;
    IEventBus* EventBus = nullptr;
    Platform::CServiceRef<ITranslation> _translation;
    Platform::COptionalRef<Platform::CRectTransform> _holderTransform;
    std::optional<Platform::CSequence> _currentSequence;

    AUTHORED_FIELDS(CSimpleTooltip, _text, _holder)
};

} // namespace OrvaneEngine
