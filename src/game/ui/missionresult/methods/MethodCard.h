/*
 * Declares a card that holds one play style and the widgets that present it. Its owner injects the
 * services, refreshes the content, picks a look and then runs the reveal. State lives in the
 * alphas of three canvas groups: two form the discovered and hidden pair, the third carries the
 * fade.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/campaign/gameplay/BasePlayStylesConfig.h"

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class CResourceConfigs;

/// One play style in the methods menu: its badge and description, in the discovered look once the player has
/// earned it, else in the hidden look.
class CMethodCard final : public Platform::CComponent
{
public:
    // Ends in a dot because the enum name is appended directly to it.
    static constexpr const char* DescriptionKeyPrefix = "Method.Description.";

    void Inject(const CResourceConfigs* resourceConfigs, OrvaneEngine::ITranslation& translation);

    ServerData::EPlayStyleId PlayStyle() const { return _playStyle; }
    void Refresh();
    void RefreshBadge();
    void RefreshDescription();
    void Show();
    void Hide();
    // Makes the card transparent ahead of its turn, so that it doesn't show before its own fade
    // starts.
    void PrepareForReveal();
    // Cancellation is checked after each frame and leaves the alpha where the fade had got to.
    Platform::CTask<> PlayRevealAsync(float duration, Platform::CCancellationToken token);

    float RevealAlpha() const { return _animatedGroup->Alpha(); }
    // Show sets this alpha to 1 and Hide to 0, so the halfway threshold separates the two.
    bool IsShownDiscovered() const { return _discoveredGroup->Alpha() > 0.5f; }

private:
    ServerData::EPlayStyleId _playStyle = ServerData::EPlayStyleId::None;
    Platform::CRef<Platform::CUiImage> _badge;
    Platform::CRef<OrvaneEngine::CUiComponentText> _descriptionText;
    Platform::CRef<Platform::CCanvasGroup> _discoveredGroup;
    Platform::CRef<Platform::CCanvasGroup> _hiddenGroup;
    Platform::CRef<Platform::CCanvasGroup> _animatedGroup;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    // The two service references are left out of this list because Inject supplies them.
    AUTHORED_FIELDS(CMethodCard, _playStyle, _badge, _descriptionText, _discoveredGroup, _hiddenGroup, _animatedGroup)
};

} // namespace Morvik
