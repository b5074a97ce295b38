#pragma once

#include "game/ui/menus/MorvikMenu.h"

#include <string>

namespace ServerData
{
enum class EGlobalVariable : int;
}

namespace Morvik
{

/// Asks the player to answer a short survey.
// PENDING: the survey's texts and its buttons come with the survey pop-up; until then it keeps what it was opened with.
class CSurveyMenu final : public CMorvikMenu<CSurveyMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::SurveyMenu; }
    void Setup(ServerData::EGlobalVariable saveVariable, std::string urlLink)
    {
        _saveVariable = saveVariable;
        _urlLink = std::move(urlLink);
    }
    const std::string& UrlLink() const { return _urlLink; }

private:
    ServerData::EGlobalVariable _saveVariable{};
    std::string _urlLink;
};

} // namespace Morvik
