#pragma once

#include "data/net/WireFormat.h"

#include <string>

namespace ServerData
{

/// What a cross-promotion link carries from the promoting game to the promoted one; the server makes it.
class CCrossPromoLinkPayloadDto final
{
public:
    CCrossPromoLinkPayloadDto() = default;
    CCrossPromoLinkPayloadDto(std::string sourceGameId, std::string campaignId, std::string guid, std::string hash)
        : _sourceGameId(std::move(sourceGameId)), _campaignId(std::move(campaignId)), _guid(std::move(guid)), _hash(std::move(hash))
    {
    }

    const std::string& SourceGameId() const { return _sourceGameId; }
    const std::string& CampaignId() const { return _campaignId; }
    /// The id of this link.
    const std::string& Guid() const { return _guid; }
    /// Put in by the server and passed on unchanged.
    const std::string& Hash() const { return _hash; }

private:
    std::string _sourceGameId;
    std::string _campaignId;
    std::string _guid;
    std::string _hash;

    WIRE_FIELDS(CCrossPromoLinkPayloadDto, _sourceGameId, _campaignId, _guid, _hash)
};

} // namespace ServerData
