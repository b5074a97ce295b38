/*
 * Declares the store block that shows the skip-its count above its packs, together with the state
 * its count animation needs between calls.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/tabs/TabContent.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>

namespace Platform
{
class CCancellationSource;
}

namespace OrvaneEngine
{
class CUiComponentText;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CJumpRectComponent;
class CSkipItsManager;
class CStaticPackOffers;
class CUser;
struct CEntityChangedSignal;

/// The skip-its block of the store: the player's skip-its count over the skip-its packs, counting up when it grows.
/// The whole block folds away while skip-its are off or there is no pack to sell.
class CStoreContentSkipIts final : public Platform::CComponent, public ITabContentPart, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Seconds the count rests on the old number before it starts to move; CountDuration is the
    // time of the movement itself, so a full run takes 0.6 seconds.
    static constexpr float CountDelay = 0.1f;
    static constexpr float CountDuration = 0.5f;

    CStoreContentSkipIts();
    // Defined in the source file, where CCancellationSource is a complete type. The unique_ptr
    // below cannot destroy a type that is only forward declared, as it is here.
    ~CStoreContentSkipIts() override;

    void Inject(CSkipItsManager& skipItsManager, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;
    void OnTabActive(bool active) override;

    bool IsShown() const;

private:
    void OnEntityChanged(const CEntityChangedSignal& signal);
    Platform::CTask<> CountUp(int from);
    int CurrentCount() const;
    void ShowCount(int count);

    SViewContent _content;
    Platform::CRef<CStaticPackOffers> _packOffers;
    Platform::CRef<OrvaneEngine::CUiComponentText> _countText;
    Platform::COptionalRef<CJumpRectComponent> _countTextJumpRect;
    // Null until the first change is animated, so it has to be tested before Cancel. It is kept
    // after a run ends and replaced by the next one.
    std::unique_ptr<Platform::CCancellationSource> _animationCts;
    Platform::CServiceRef<CSkipItsManager> _skipItsManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    float _originalContentHeight = 0;
    // The count the player was last shown in full, not the number on the label during an
    // animation.
    int _lastSeenCount = 0;

    AUTHORED_FIELDS(CStoreContentSkipIts, _content, _packOffers, _countText, _countTextJumpRect)
};

} // namespace Morvik
