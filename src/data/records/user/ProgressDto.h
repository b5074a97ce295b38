/*
 * Carries how often each listed tutorial was completed, both as a wire record and as data the game
 * can read without knowing the record types. CProgressDto holds an array of CCompletedTutorialDto
 * entries and hands it out either as the concrete records or as a view of ICompletedTutorialData.
 */
#pragma once

#include "data/net/WireFormat.h"
#include "data/records/ViewArray.h"
#include "data/records/user/ETutorialType.h"

namespace ServerData
{

/// How often a tutorial was completed.
class ICompletedTutorialData
{
public:
    virtual ~ICompletedTutorialData() = default;
    virtual ETutorialType TutorialType() const = 0;
    virtual int CompletionsCount() const = 0;
};

class CCompletedTutorialDto final : public ICompletedTutorialData
{
public:
    CCompletedTutorialDto() = default;
    CCompletedTutorialDto(ETutorialType tutorialType, int completionsCount)
        : _tutorialType(tutorialType), _completionsCount(completionsCount)
    {
    }

    ETutorialType TutorialType() const override { return _tutorialType; }
    int CompletionsCount() const override { return _completionsCount; }

private:
    // Value-initialised, so a default-made entry holds the enumerator with value 0 rather than an
    // indeterminate one.
    ETutorialType _tutorialType{};
    int _completionsCount = 0;

    WIRE_FIELDS(CCompletedTutorialDto, _tutorialType, _completionsCount)
};

/// The player's progress through the tutorials.
class IUserProgressData
{
public:
    virtual ~IUserProgressData() = default;
    virtual CViewArray<ICompletedTutorialData> CompletedTutorialData() const = 0;
};

class CProgressDto final : public IUserProgressData
{
public:
    CProgressDto() = default;
    // Takes the array by value and moves it into place; entries are not checked, so two for the
    // same tutorial type both stay.
    explicit CProgressDto(CNullableArray<CCompletedTutorialDto> completedTutorials) : _completedTutorials(std::move(completedTutorials)) {}

    const CNullableArray<CCompletedTutorialDto>& CompletedTutorials() const { return _completedTutorials; }
    // The return converts the stored array to a view of the interface, which relies on
    // CCompletedTutorialDto deriving from ICompletedTutorialData.
    CViewArray<ICompletedTutorialData> CompletedTutorialData() const override { return _completedTutorials; }

private:
    CNullableArray<CCompletedTutorialDto> _completedTutorials;

    WIRE_FIELDS_COMPILED_ONCE(CProgressDto, _completedTutorials)
};

} // namespace ServerData
