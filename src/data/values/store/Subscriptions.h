#pragma once

#include "data/values/store/BaseSubscriptions.h"

namespace ServerData
{

/// The shipped subscription prices: the premium subscription in four price variants.
class CSubscriptions final : public CBaseSubscriptions
{
public:
    CSubscriptions();
};

} // namespace ServerData
