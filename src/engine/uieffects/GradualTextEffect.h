#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/text/TextLayout.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{

/// A typed-out text has started.
struct CGradualTextEffectStartedSignal : IEventBusSignal
{
};

/// A typed-out text is complete.
struct CGradualTextEffectEndedSignal : IEventBusSignal
{
};

/// Types a text out into the field on its object a few characters at a time, line by line as the field breaks
/// it, with markup tags never half shown: a tag goes back in as soon as the typed part reaches it.
class CGradualTextEffect final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    static constexpr int CharactersPerTick = 2;
    static constexpr float DelayBetweenTicks = 0.035f;

    void Inject(IEventBus& eventBus) { _eventBus = &eventBus; }
    void Construct() override;
    /// Lays the text out in the field and empties it again; comes before PlayAnimationAsync.
    void Prepare(const std::string& text);
    /// Ends when the whole text is typed; cancelled, it stops where it is and sends no end.
    Platform::CTask<> PlayAnimationAsync(Platform::CCancellationToken cancellationToken = {},
                                         std::optional<float> delayBetweenTicks = std::nullopt);
    /// Shows the whole text at once and says the typing ended.
    void FinishAnimation();
    void SetFontSize(float fontSize) { _richText->Component().SetFontSize(fontSize); }
    /// The lines the text takes in the field up to its last one with a word; leaves the field empty.
    int GetValidLinesCount(const std::string& text);
    float GetTargetTextHeight() const;

    /// The typed text as shown once the given number of plain characters is typed: the tags before them put back.
    static std::string InsertTags(const std::u32string& typed, const std::u32string& target, int printed);

protected:
    void OnDestroy() override { Cancel(); }

private:
    struct STag
    {
        int Position = 0;
        int Length = 0;
        std::u32string Text;
    };

    void Cancel();
    void LayOut(const std::string& text);
    static int ValidLines(const std::vector<Platform::STextLine>& lines);
    Platform::CTask<> Animate(float delay);

    std::vector<Platform::STextLine> _targetTextBlock;
    Platform::CRef<CUiComponentText> _richText;
    std::unique_ptr<Platform::CCancellationSource> _cts;
    Platform::CServiceRef<IEventBus> _eventBus;
    std::string _targetText;
};

} // namespace OrvaneEngine
