#pragma once

#include "data/net/hits/BaseHit.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData
{

// Reachability of the game server.

/// Asks whether the server answers.
class CPingRequest final : public CRequestHit
{
public:
    CPingRequest() : CRequestHit(EHit::PingRequest) {}

    WIRE_FIELDS_BASE_ONLY(CPingRequest, CRequestHit)
};

class CPingResponse final : public CResponseHit
{
public:
    CPingResponse() : CResponseHit(EHit::PingResponse) {}

    WIRE_FIELDS_BASE_ONLY(CPingResponse, CResponseHit)
};

} // namespace ServerData
