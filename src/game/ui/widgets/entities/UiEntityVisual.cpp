/*
 * Chooses the sprite for an entity and puts it on an image, with a position and scale from
 * per-entity tables when the object carries those components. Set stores the entity and the reward
 * flag, TryLoadEntityIcon reads them to find the sprite, and only a found sprite changes the
 * picture. Inject and Construct have to run before Set, which relies on the configs and the
 * helpers they supply.
 */
#include "game/ui/widgets/entities/UiEntityVisual.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/player/events/UserLiveEvents.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

REGISTER_COMPONENT(CUiEntityVisual);
REGISTER_COMPONENT(CUiEntityPositionProvider);
REGISTER_COMPONENT(CUiEntityScaler);

namespace EntityVisualDetail
{

std::shared_ptr<const CSprite> FindSprite(const std::string& name)
{
    // An empty name gives null without asking the atlas, which the callers report as no icon.
    return name.empty() ? nullptr : CUiSystem::Current().Sprites().Find(name);
}

CRectTransform& HolderOf(const COptionalRef<CRectTransform>& holder, CObject& object)
{
    if (auto* own = holder.Get())
    {
        return *own;
    }
    return CRectTransform::Of(object);
}

} // namespace EntityVisualDetail

void CUiEntityPositionProvider::Refresh(EValueEntity entity)
{
    // The first matching entry wins. An entity without one gets the default, so a reused icon does
    // not keep the previous entity's place.
    vec2 position = _defaultPosition;
    for (const auto& entry : _positionsMap)
    {
        if (entry._entity == entity)
        {
            position = entry._position;
            break;
        }
    }
    EntityVisualDetail::HolderOf(_holder, Object()).SetAnchoredPosition(position);
}

void CUiEntityScaler::Refresh(EValueEntity entity)
{
    float scale = _defaultScale;
    for (const auto& entry : _scalesMap)
    {
        if (entry._entity == entity)
        {
            scale = entry._scale;
            break;
        }
    }
    // One factor goes to all three axes, and it is written even for unlisted entities, to replace
    // an earlier entity's scale.
    EntityVisualDetail::HolderOf(_holder, Object()).Transform().SetLocalScale(vec3(scale));
}

void CUiEntityVisual::Inject(const CResourceConfigs& resourceConfigs, const CUserLiveEvents& liveEvents)
{
    _resourceConfigs = &resourceConfigs;
    _liveEvents = &liveEvents;
}

void CUiEntityVisual::Construct()
{
    // An authored image takes precedence over one on this object.
    if (!_image)
    {
        _image = Object().GetComponent<OrvaneEngine::CUiComponentImage>();
    }
    _positionProvider = Object().GetComponent<CUiEntityPositionProvider>();
    _scaler = Object().GetComponent<CUiEntityScaler>();
}

OrvaneEngine::CUiComponentImage& CUiEntityVisual::Icon() const
{
    if (auto* image = _image.Get())
    {
        return *image;
    }
    return Object().RequireComponent<OrvaneEngine::CUiComponentImage>();
}

bool CUiEntityVisual::IsFreeOrNone() const
{
    return _targetEntity == EValueEntity::None || _targetEntity == EValueEntity::Free;
}

void CUiEntityVisual::SetAlpha(float alpha) const
{
    auto& image = Icon().Component();
    image.SetColor(image.Color().WithAlpha(alpha));
}

void CUiEntityVisual::Set(EValueEntity entity, bool asReward)
{
    _asReward = asReward;
    _targetEntity = entity;
    // These two hide the icon through alpha alone; the sprite, position and scale stay as they
    // were.
    if (IsFreeOrNone())
    {
        SetAlpha(0);
        return;
    }
    std::shared_ptr<const CSprite> sprite;
    // A failed lookup leaves the previous picture and alpha in place, though TargetEntity already
    // reports the new entity.
    if (!TryLoadEntityIcon(sprite))
    {
        return;
    }
    if (auto* provider = _positionProvider.Get())
    {
        provider->Refresh(entity);
    }
    if (auto* scaler = _scaler.Get())
    {
        scaler->Refresh(entity);
    }
    Icon().SetSprite(sprite);
    // Needed after None or Free, which left the alpha at 0.
    SetAlpha(1);
}

bool CUiEntityVisual::TryLoadEntityIcon(std::shared_ptr<const CSprite>& sprite) const
{
    using EntityVisualDetail::FindSprite;
    for (const auto& entry : _overrideIcons)
    {
        // A matching override settles the result even when its sprite is not found; the usual icon
        // is not tried then.
        if (entry._entity == _targetEntity)
        {
            sprite = FindSprite(entry._sprite);
            return sprite != nullptr;
        }
    }
    if (_targetEntity == EValueEntity::EventPoint)
    {
        const auto active = _liveEvents ? _liveEvents->ActiveEventId() : std::nullopt;
        const auto* event = active ? _resourceConfigs->LiveEvents.Find(static_cast<ServerData::ELiveEvent>(*active)) : nullptr;
        // No active event, or one without a config, is an ordinary miss, unlike the missing entity
        // config below, which throws.
        if (!event)
        {
            return false;
        }
        sprite = FindSprite(event->GetCurrencyIconBySize(_iconSize));
        return sprite != nullptr;
    }
    const auto* config = _resourceConfigs->GetEntityConfig(_targetEntity);
    if (!config)
    {
        throw std::runtime_error(Format("No static config found for entity {0}", EnumName(_targetEntity)));
    }
    // The reward icon needs both the flag and a name: a reward with an empty RewardIcon falls back
    // to the sized icon.
    sprite = FindSprite(_asReward && !config->RewardIcon.empty() ? config->RewardIcon : config->GetIconBySize(_iconSize));
    return sprite != nullptr;
}

} // namespace Morvik
