#pragma once

#include "game/save/SavedGameData.h"

#include <exception>
#include <optional>

namespace Morvik
{

/// The outcome of loading the save file: no file, its data, or what made it unreadable.
struct CSaveLoadResult
{
    std::exception_ptr Exception;
    std::optional<CSavedGameData> SavedGameData;

    bool IsSuccess() const { return SavedGameData.has_value(); }

    static CSaveLoadResult Empty() { return {}; }
    static CSaveLoadResult WithData(CSavedGameData data) { return {nullptr, std::move(data)}; }
    static CSaveLoadResult WithException(std::exception_ptr exception) { return {std::move(exception), std::nullopt}; }
};

} // namespace Morvik
