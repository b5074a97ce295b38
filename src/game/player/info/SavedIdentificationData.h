/*
 * Keeps the player's identification strings in a form that can be saved, behind the same read
 * interface as its source. An object is filled from any IIdentificationData or from JSON, and
 * ToJson writes it out again.
 */
#pragma once

#include "data/records/user/IdentificationDto.h"

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The identification's part of the saved player.
class CSavedIdentificationData final : public ServerData::IIdentificationData
{
public:
    static constexpr const char* MemberName = "_identificationData";

    CSavedIdentificationData() = default;
    // Copies the strings, so the object does not depend on how long its source lives.
    explicit CSavedIdentificationData(const ServerData::IIdentificationData& data)
        : _publicId(data.PublicId()), _publicIdShort(data.PublicIdShort()), _facebookUserId(data.FacebookUserId())
    {
    }

    // The getters return references into this object, valid only while it lives.
    const std::string& PublicId() const override { return _publicId; }
    const std::string& PublicIdShort() const override { return _publicIdShort; }
    const std::string& FacebookUserId() const override { return _facebookUserId; }

    Platform::CJson ToJson() const;
    static CSavedIdentificationData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::string _publicId;
    std::string _publicIdShort;
    std::string _facebookUserId;
};

} // namespace Morvik
