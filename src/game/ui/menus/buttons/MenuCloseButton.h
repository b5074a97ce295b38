#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

/// A button that closes the menu it stands in.
class CMenuCloseButton final : public Platform::CComponent, public IMenuInitializePart
{
public:
    void Initialize(CMorvikMenuCore& menu) override;

private:
    Platform::CRef<OrvaneEngine::CUiButton> _button;

    AUTHORED_FIELDS(CMenuCloseButton, _button)
};

} // namespace Morvik
