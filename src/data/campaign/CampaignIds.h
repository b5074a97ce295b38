#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>

namespace ServerData
{

/// The play modes that have a config in the play-modes registry.
enum class EPlayModeId : std::int32_t
{
    None = 0,
    Campaign = 1,
    Duel = 2,
    SideJob = 3,
};
ENUM_NAMES(EPlayModeId, None, Campaign, Duel, SideJob)

/// What kind of mission a mission config describes.
enum class EMissionType : std::int32_t
{
    None = 0,
    Normal = 1,
    Bosses = 2,
    Grinding = 3,
    Duel = 4,
    Target = 5,
    Survive = 6,
};
ENUM_NAMES(EMissionType, None, Normal, Bosses, Grinding, Duel, Target, Survive)

enum class EChapterId : std::int32_t
{
    None = 0,
    Chapter1,
    Chapter2,
    Chapter3,
    Chapter4,
    Chapter5,
    Chapter6,
    Chapter7,
    Chapter8,
    Chapter9,
    Chapter10,
    Chapter11,
    Chapter12,
    Chapter13,
    Chapter14,
    Chapter15,
    Chapter16,
    Chapter17,
    Chapter18,
    Chapter19,
    Chapter20,
    Chapter21,
    Chapter22,
    Chapter23,
    Chapter24,
    Chapter25,
    Chapter26,
    Chapter27,
    Chapter28,
    Chapter29,
    Chapter30,
};
ENUM_NAMES(EChapterId, None, Chapter1, Chapter2, Chapter3, Chapter4, Chapter5, Chapter6, Chapter7, Chapter8, Chapter9, Chapter10, Chapter11,
           Chapter12, Chapter13, Chapter14, Chapter15, Chapter16, Chapter17, Chapter18, Chapter19, Chapter20, Chapter21, Chapter22,
           Chapter23, Chapter24, Chapter25, Chapter26, Chapter27, Chapter28, Chapter29, Chapter30)

/// The chapter of a 1-based chapter number; numbers outside 1 to 30 give None.
constexpr EChapterId ChapterOfNumber(int number)
{
    return number >= 1 && number <= 30 ? static_cast<EChapterId>(number) : EChapterId::None;
}

/// Where a level is set.
enum class EMissionLocationId : std::int32_t
{
    None = 0,
    Iraq = 1,
    Afghanistan = 2,
    Europe = 3,
    SouthAmerica = 4,
    Siberia = 5,
    TestLocation = 1000000,
};
ENUM_NAMES(EMissionLocationId, None, Iraq, Afghanistan, Europe, SouthAmerica, Siberia, TestLocation)

} // namespace ServerData
