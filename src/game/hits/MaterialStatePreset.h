#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"

namespace Morvik
{

/// A look of a character's materials: tint and rim light.
class CMaterialStatePreset
{
public:
    CMaterialStatePreset() = default;
    CMaterialStatePreset(Platform::vec4 tintColor, float rimAmount, float rimContrast, Platform::vec4 rimColor)
        : _tintColor(tintColor), _rimAmount(rimAmount), _rimContrast(rimContrast), _rimColor(rimColor)
    {
    }

    Platform::vec4 TintColor() const { return _tintColor; }
    float RimAmount() const { return _rimAmount; }
    float RimContrast() const { return _rimContrast; }
    Platform::vec4 RimColor() const { return _rimColor; }
    bool HasRim() const { return _rimAmount > 0 && _rimContrast > 0; }

private:
    Platform::vec4 _tintColor{1};
    float _rimAmount = 0;
    float _rimContrast = 0;
    Platform::vec4 _rimColor{1};

    AUTHORED_FIELDS(CMaterialStatePreset, _tintColor, _rimAmount, _rimContrast, _rimColor)
};

/// How a character flashes when something strikes it: a look held for a while, then faded back.
class CMaterialHitReactionPreset
{
public:
    CMaterialHitReactionPreset() = default;
    CMaterialHitReactionPreset(CMaterialStatePreset materialState, float holdDuration, float fadeOutDuration)
        : _materialState(materialState), _holdDuration(holdDuration), _fadeOutDuration(fadeOutDuration)
    {
    }

    const CMaterialStatePreset& MaterialState() const { return _materialState; }
    float HoldDuration() const { return _holdDuration; }
    float FadeOutDuration() const { return _fadeOutDuration; }

private:
    CMaterialStatePreset _materialState;
    float _holdDuration = 0.1f;
    float _fadeOutDuration = 0.3f;

    AUTHORED_FIELDS(CMaterialHitReactionPreset, _materialState, _holdDuration, _fadeOutDuration)
};

/// A damage source that may give the character it hits a hit-reaction look.
class ICharacterMaterialHitReactionProvider
{
public:
    virtual ~ICharacterMaterialHitReactionProvider() = default;
    virtual bool TryGetCharacterMaterialHitReaction(CMaterialHitReactionPreset& preset) const = 0;
};

} // namespace Morvik
