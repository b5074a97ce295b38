#pragma once

#include "data/records/user/ProgressDto.h"

#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// One completed tutorial as the save keeps it.
class CSavedTutorialData final : public ServerData::ICompletedTutorialData
{
public:
    CSavedTutorialData() = default;
    CSavedTutorialData(int completionsCount, ServerData::ETutorialType tutorialType)
        : _completionsCount(completionsCount), _tutorialType(tutorialType)
    {
    }

    ServerData::ETutorialType TutorialType() const override { return _tutorialType; }
    int CompletionsCount() const override { return _completionsCount; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    int _completionsCount = 0;
    ServerData::ETutorialType _tutorialType{};
};

/// The tutorial progress' part of the saved player: the tutorials completed.
class CSavedUserProgressData final : public ServerData::IUserProgressData
{
public:
    static constexpr const char* MemberName = "_progressData";

    CSavedUserProgressData() = default;
    explicit CSavedUserProgressData(std::vector<CSavedTutorialData> completedTutorialData)
        : _completedTutorialData(std::move(completedTutorialData))
    {
    }

    ServerData::CViewArray<ServerData::ICompletedTutorialData> CompletedTutorialData() const override { return _completedTutorialData; }

    Platform::CJson ToJson() const;
    static CSavedUserProgressData FromJson(const Platform::CJson& json);

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedTutorialData> _completedTutorialData;
};

} // namespace Morvik
