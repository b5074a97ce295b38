#pragma once

#include "data/features/diorama/DioramaConfigBase.h"

namespace ServerData
{

/// The shipped towns, built one after another in this order.
class CDioramaConfig final : public CDioramaConfigBase
{
public:
    CDioramaConfig();
};

} // namespace ServerData
