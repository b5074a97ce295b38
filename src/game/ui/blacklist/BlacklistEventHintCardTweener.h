#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace OrvaneEngine
{
class CTweener;
}

namespace Morvik
{

/// Starts the looping effects of the blacklist menu's hint cards once, when the menu is made, so they run from
/// the first opening on.
class CBlacklistEventHintCardTweener final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Initialize() override;

private:
    std::vector<Platform::CRef<OrvaneEngine::CTweener>> _tweeners;

    AUTHORED_FIELDS(CBlacklistEventHintCardTweener, _tweeners)
};

} // namespace Morvik
