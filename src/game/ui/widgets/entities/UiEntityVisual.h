#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/values/EValueEntity.h"
#include "game/config/ValueEntityResourceConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CUiComponentImage;
}

namespace Platform
{
class CRectTransform;
class CSprite;
} // namespace Platform

namespace Morvik
{

class CResourceConfigs;
class CUserLiveEvents;

/// An icon authored for one entity in place of its usual one.
struct SEntityIconOverride
{
    ServerData::EValueEntity _entity = ServerData::EValueEntity::None;
    std::string _sprite;

    AUTHORED_FIELDS(SEntityIconOverride, _entity, _sprite)
};

/// Moves an entity's icon to where it sits best for that entity.
class CUiEntityPositionProvider final : public Platform::CComponent
{
public:
    struct SPosition
    {
        ServerData::EValueEntity _entity = ServerData::EValueEntity::None;
        Platform::vec2 _position{0};
        AUTHORED_FIELDS(SPosition, _entity, _position)
    };

    void Refresh(ServerData::EValueEntity entity);

private:
    Platform::COptionalRef<Platform::CRectTransform> _holder;
    std::vector<SPosition> _positionsMap;
    Platform::vec2 _defaultPosition{0};

    AUTHORED_FIELDS(CUiEntityPositionProvider, _holder, _positionsMap, _defaultPosition)
};

/// Scales an entity's icon to the size that entity needs beside the others.
class CUiEntityScaler final : public Platform::CComponent
{
public:
    struct SScale
    {
        ServerData::EValueEntity _entity = ServerData::EValueEntity::None;
        float _scale = 1;
        AUTHORED_FIELDS(SScale, _entity, _scale)
    };

    void Refresh(ServerData::EValueEntity entity);

private:
    Platform::COptionalRef<Platform::CRectTransform> _holder;
    float _defaultScale = 1;
    std::vector<SScale> _scalesMap;

    AUTHORED_FIELDS(CUiEntityScaler, _holder, _defaultScale, _scalesMap)
};

/// Puts the icon of a value entity on an image: an authored override, the entity's own icon of the authored size
/// (or its reward icon), or the running live event's currency for event points. Free and nothing hide it.
class CUiEntityVisual final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Inject(const CResourceConfigs& resourceConfigs, const CUserLiveEvents& liveEvents);
    void Construct() override;

    void Set(ServerData::EValueEntity entity, bool asReward);
    bool IsFreeOrNone() const;
    /// The icon the entity shows now; false when it has none to load.
    bool TryLoadEntityIcon(std::shared_ptr<const Platform::CSprite>& sprite) const;
    ServerData::EValueEntity TargetEntity() const { return _targetEntity; }
    OrvaneEngine::CUiComponentImage& Icon() const;

private:
    void SetAlpha(float alpha) const;

    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _image;
    EValueEntityIconSize _iconSize = EValueEntityIconSize::Small;
    std::vector<SEntityIconOverride> _overrideIcons;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const CUserLiveEvents> _liveEvents;
    Platform::CRef<CUiEntityPositionProvider> _positionProvider;
    Platform::CRef<CUiEntityScaler> _scaler;
    bool _asReward = false;
    ServerData::EValueEntity _targetEntity = ServerData::EValueEntity::None;

    AUTHORED_FIELDS(CUiEntityVisual, _image, _iconSize, _overrideIcons)
};

} // namespace Morvik
