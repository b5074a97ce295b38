#pragma once

#include <string>
#include <utility>

namespace Tessaro
{

/// Keeps the uid of the account the player signed in with, so that a later start signs in to the same one.
// PENDING: keeping it across starts is to come with the account services; the uid is held for the run only.
class CAuthUidStorage final
{
public:
    const std::string& Uid() const { return _uid; }
    void SetUid(std::string uid) { _uid = std::move(uid); }

private:
    std::string _uid;
};

} // namespace Tessaro
