#pragma once

#include "platform/device/Files.h"
#include "game/mission/GameplayConfig.h"
#include "support/TempFolder.h"

#include <string>

namespace MorvikTest
{

/// The gameplay settings with the values that this YAML names and the defaults for the rest, read from a file as the
/// game reads its own.
inline Morvik::CGameplayConfig GameplayTuning(const std::string& yaml)
{
    const TestSupport::CTempFolder folder("gameplay");
    Platform::WriteFile(folder / "gameplay.yaml", yaml);
    return Morvik::CGameplayConfig::Load(folder / "gameplay.yaml");
}

} // namespace MorvikTest
