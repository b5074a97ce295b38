#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/menus/MorvikMenu.h"

#include <string>

namespace OrvaneEngine
{
class ITranslation;
}

namespace ServerData
{
enum class ELeagueRankId : int;
}

namespace Morvik
{

class CUser;

/// Shows the player where they stand in their league after missions, so they see how far they climbed.
// PENDING: the league table with its overtaking animation, the rank's banner and pictures and the rewards panel come
// with the league screens; until then it names the league and the player's place in it.
class CLeaguePopUpMenu final : public CMorvikMenu<CLeaguePopUpMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUser& user, OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::LeaguePopUpMenu; }
    void OnMenuOpenStart() override;

    /// "Duel.RankName.{id}" translated.
    static std::string RankName(OrvaneEngine::ITranslation& translation, ServerData::ELeagueRankId rankId);

private:
    Platform::CRef<OrvaneEngine::CUiComponentText> _rankNameText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _positionText;

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS_EXTEND(CLeaguePopUpMenu, CMorvikMenuCore, _rankNameText, _positionText)
};

} // namespace Morvik
