/*
 * Picks one of two sprites by whether the skip-its manager says an advert can be skipped, and
 * shifts the label to match. Construct must run before Initialize, which refreshes once at the
 * start and then on each change signalled for the skip-its entity.
 */
#include "game/ui/buttons/AdsIcon.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/IValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/purchases/SkipItsManager.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CAdsIcon);

void CAdsIcon::Inject(const CVisualAdsConfig& config, CSkipItsManager& skipItsManager, OrvaneEngine::IEventBus& eventBus)
{
    _config = &config;
    _skipItsManager = &skipItsManager;
    _eventBus = &eventBus;
}

void CAdsIcon::Construct()
{
    _image = &Object().RequireComponent<OrvaneEngine::CUiComponentImage>();
}

void CAdsIcon::Initialize()
{
    _eventBus->Subscribe<CEntityChangedSignal>(*this,
                                               [this](const CEntityChangedSignal& signal)
                                               {
                                                   // NewValue may be null, so it is tested before its
                                                   // id is read.
                                                   if (signal.NewValue && signal.NewValue->Id() == ServerData::EValueEntity::SkipIts)
                                                   {
                                                       RefreshIcon();
                                                   }
                                               });
    RefreshIcon();
}

void CAdsIcon::RefreshIcon()
{
    const bool canSkip = _skipItsManager->CanBeSkipped();
    auto sprite = CUiSystem::Current().Sprites().Find(canSkip ? _config->SkipAdsIcon() : _config->AdsIcon());
    // When no such sprite is found, the old picture and size stay, but the label margin still
    // follows the new state.
    if (sprite)
    {
        _image->SetSprite(sprite);
        if (_setNativeSize)
        {
            CRectTransform::Of(Object()).SetSizeDelta(sprite->Size());
        }
    }
    RefreshTextLeftMargin(canSkip);
}

void CAdsIcon::RefreshTextLeftMargin(bool canBeSkipped)
{
    if (auto* text = _iconPaddedText.Get())
    {
        // Only the left margin, x, is replaced; the other three are read back and kept. Without a
        // label nothing happens.
        vec4 margins = text->Component().Margins();
        margins.x = canBeSkipped ? _skipItsTextLeftMargin : _defaultTextLeftMargin;
        text->Component().SetMargins(margins);
    }
}

} // namespace Morvik
