#pragma once

#include "platform/scene/Component.h"

namespace Morvik
{

/// Marks where the won mission's screen explains the multiplier; it has no behaviour of its own yet.
class CMultiplyInfoPanel final : public Platform::CComponent
{
};

} // namespace Morvik
