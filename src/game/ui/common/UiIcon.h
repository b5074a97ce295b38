#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <map>

namespace Morvik
{

/// The standard square sizes of icons.
enum class EIconSize : int
{
    None = 0,
    S = 1,
    M = 2,
    L = 3,
    Xl = 4,
    XXl = 5,
    XXXl = 6,
};
ENUM_NAMES(EIconSize, None, S, M, L, Xl, XXl, XXXl)

/// Gives an icon's rectangle one of the standard sizes as it is made; None keeps the authored size.
class CUiIcon final : public Platform::CComponent
{
public:
    static const std::map<EIconSize, Platform::vec2>& SizesDb();

    /// True when the size was changed.
    bool Resize();

protected:
    void Awake() override { Resize(); }

private:
    EIconSize _size = EIconSize::None;

    AUTHORED_FIELDS(CUiIcon, _size)
};

} // namespace Morvik
