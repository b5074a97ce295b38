#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// The store a purchase was made in.
enum class EStoreId : int
{
    None = 0,
    Editor = 1,
    Android = 2,
    Apple = 3,
};
ENUM_NAMES(EStoreId, None, Editor, Android, Apple)

} // namespace ServerData
