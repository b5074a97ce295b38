#include "services/platform/DeviceIdentifier.h"

#include "platform/core/RandomSource.h"
#include "engine/services/PlayerPrefs.h"

#include <cstdio>

namespace Tessaro
{

CDeviceIdentifier::CDeviceIdentifier() : _id(OrvaneEngine::CPlayerPrefs::GetString(DeviceIdKey))
{
    if (!_id.empty())
    {
        return;
    }
    Platform::CRandomSource random("device-id");
    char text[33];
    std::snprintf(text, sizeof(text), "%016llx%016llx", static_cast<unsigned long long>(random.NextUInt64()),
                  static_cast<unsigned long long>(random.NextUInt64()));
    _id = text;
    OrvaneEngine::CPlayerPrefs::SetString(DeviceIdKey, _id);
    OrvaneEngine::CPlayerPrefs::Save();
}

} // namespace Tessaro
