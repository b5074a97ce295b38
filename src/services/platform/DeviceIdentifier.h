#pragma once

#include <string>

namespace Tessaro
{

/// The device's unique identifier: made at random on the first start and kept in the preferences, so it stays the
/// same for as long as the data folder does.
class CDeviceIdentifier final
{
public:
    static constexpr const char* DeviceIdKey = "auth_device_id";

    CDeviceIdentifier();

    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

} // namespace Tessaro
