/*
 * Holds the player's three id strings as a wire record and shows them read-only through an
 * interface.
 */
#pragma once

#include "data/net/WireFormat.h"

#include <string>

namespace ServerData
{

/// The player's public ids.
class IIdentificationData
{
public:
    virtual ~IIdentificationData() = default;
    virtual const std::string& PublicId() const = 0;
    virtual const std::string& PublicIdShort() const = 0;
    /// The user id of the linked social-network account.
    virtual const std::string& FacebookUserId() const = 0;
};

class CIdentificationDto final : public IIdentificationData
{
public:
    CIdentificationDto() = default;
    // All three parameters are strings, so a wrong order compiles; keep public id, short public
    // id, then social-network id.
    CIdentificationDto(std::string publicId, std::string publicIdShort, std::string facebookUserId)
        : _publicId(std::move(publicId)), _publicIdShort(std::move(publicIdShort)), _facebookUserId(std::move(facebookUserId))
    {
    }

    // Returned by reference and valid only while the record lives. An id that was not set is an
    // empty string, as there is no null here.
    const std::string& PublicId() const override { return _publicId; }
    const std::string& PublicIdShort() const override { return _publicIdShort; }
    const std::string& FacebookUserId() const override { return _facebookUserId; }

private:
    std::string _publicId;
    std::string _publicIdShort;
    std::string _facebookUserId;

    WIRE_FIELDS(CIdentificationDto, _publicId, _publicIdShort, _facebookUserId)
};

} // namespace ServerData
