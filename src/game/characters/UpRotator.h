#pragma once

#include "platform/scene/Component.h"

namespace Morvik
{

/// Keeps whatever hangs under it level while the character moves.
class CUpRotator final : public Platform::CComponent
{
protected:
    void LateUpdate() override;
};

} // namespace Morvik
