#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/net/WireFormat.h"

#include <optional>

namespace ServerData
{

/// One mission of a chapter as the player model reads it.
class IMissionData
{
public:
    virtual ~IMissionData() = default;
    /// The mission's index within its chapter and type.
    virtual int Index() const = 0;
    virtual bool Complete() const = 0;
};

class CMissionDto final : public IMissionData
{
public:
    CMissionDto() = default;
    CMissionDto(EMissionType type, int index, bool isComplete) : _type(type), _index(index), _isComplete(isComplete) {}

    EMissionType Type() const { return _type; }
    int Index() const override { return _index; }
    bool IsComplete() const { return _isComplete; }
    bool Complete() const override { return _isComplete; }

private:
    EMissionType _type{};
    int _index = 0;
    bool _isComplete = false;

    WIRE_FIELDS(CMissionDto, _type, _index, _isComplete)
};

/// One changed mission with its chapter, as the modified-data batch sends it.
class CMissionWithChapterDto final
{
public:
    CMissionWithChapterDto() = default;
    CMissionWithChapterDto(EChapterId chapterId, std::optional<CMissionDto> mission) : _chapterId(chapterId), _mission(std::move(mission))
    {
    }

    EChapterId ChapterId() const { return _chapterId; }
    const std::optional<CMissionDto>& Mission() const { return _mission; }

private:
    EChapterId _chapterId{};
    std::optional<CMissionDto> _mission;

    WIRE_FIELDS_COMPILED_ONCE(CMissionWithChapterDto, _chapterId, _mission)
};

} // namespace ServerData
