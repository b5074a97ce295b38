#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/hits/Effect.h"

#include <memory>

namespace Morvik
{

class CTimedVisual;
class CVfxCollection;

/// Freezes a character in its paralysed state under a visual; the character's states decide when it ends.
class CParalyzingEffect final : public IEffect
{
public:
    explicit CParalyzingEffect(CVfxCollection& vfxCollection) : _vfxCollection(vfxCollection) {}

    EEffectType Type() const override { return EEffectType::Paralyzing; }
    bool IsApplicableToDeadTarget() const override { return false; }
    void Apply(SAgentEffectContext& context) override;
    void Cancel() override;

private:
    CVfxCollection& _vfxCollection;
    Platform::CRef<CTimedVisual> _visual;
};

class CParalyzingEffectFactory final : public IEffectFactory
{
public:
    explicit CParalyzingEffectFactory(CVfxCollection& vfxCollection) : _vfxCollection(vfxCollection) {}

    std::shared_ptr<IEffect> Create() override;

private:
    CVfxCollection& _vfxCollection;
};

} // namespace Morvik
