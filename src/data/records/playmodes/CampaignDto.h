#pragma once

#include "data/records/playmodes/CampaignChapterDto.h"

namespace ServerData
{

/// A play mode as the player model reads it.
class IPlayModeData
{
public:
    virtual ~IPlayModeData() = default;
    virtual EPlayModeId Id() const = 0;
};

/// The campaign as the player model reads it.
class ICampaignPlayModeData : public IPlayModeData
{
public:
    virtual CViewArray<ICampaignChapterData> ChaptersData() const = 0;
    /// The locations the player chose for the campaign's location slots.
    virtual const CNullableArray<EMissionLocationId>& ChosenLocations() const = 0;
};

/// The campaign with its chapters. The full constructor makes it the Campaign mode; read without an Id it is None.
class CCampaignDto final : public ICampaignPlayModeData
{
public:
    CCampaignDto() = default;
    CCampaignDto(CNullableArray<CCampaignChapterDto> chapters, CNullableArray<EMissionLocationId> chosenLocations)
        : _id(EPlayModeId::Campaign), _chapters(std::move(chapters)), _chosenLocations(std::move(chosenLocations))
    {
    }

    EPlayModeId Id() const override { return _id; }
    const CNullableArray<CCampaignChapterDto>& Chapters() const { return _chapters; }
    const CNullableArray<EMissionLocationId>& ChosenLocations() const override { return _chosenLocations; }
    CViewArray<ICampaignChapterData> ChaptersData() const override { return _chapters; }

private:
    EPlayModeId _id{};
    CNullableArray<CCampaignChapterDto> _chapters;
    CNullableArray<EMissionLocationId> _chosenLocations;

    WIRE_FIELDS_COMPILED_ONCE(CCampaignDto, _id, _chapters, _chosenLocations)
};

} // namespace ServerData
