#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiParticleEmitter.h"

namespace Morvik
{

/// One pooled burst where a flying particle hits its field (its object carries the pool's CPooledObject).
class CHitCurrencyParticle final : public Platform::CComponent
{
public:
    /// Plays the burst and ends after its lifetime (scaled time).
    Platform::CTask<> PlayAsync(Platform::CCancellationToken token);

private:
    Platform::CRef<Platform::CUiParticleEmitter> _particle;
    float _lifetime = 1;

    AUTHORED_FIELDS(CHitCurrencyParticle, _particle, _lifetime)
};

} // namespace Morvik
