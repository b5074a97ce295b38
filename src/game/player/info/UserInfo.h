#pragma once

namespace Morvik
{

/// The player's profile: creation time, nickname, avatar and privacy consent.
// PENDING: the profile fields, the generated nickname and their change signals are to come.
class CUserInfo
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    /// Creation time and a generated nickname.
    void FirstSetup() {}
};

} // namespace Morvik
