#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/widgets/ViewContent.h"

#include <string>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CGameModeHudManager;
class CLeagueLeaderboardNormalCard;
class CLeagueLeaderboardUserCardData;
class CLeagueTabContent;
class CUser;

/// The league tutorial's explanation on the league tab itself: a copy of the player's own row, laid just above the
/// row in the table, with a line on what stars do and a continue button that pops in after a pause.
class CTutorialLeagueMenu final : public CMorvikMenu<CTutorialLeagueMenu>
{
public:
    /// How far above the player's row in the table its copy stands.
    static constexpr float RowLift = 80;
    /// Between the row copy and its callout.
    static constexpr float CalloutGap = 30;
    static constexpr std::string_view DescriptionKey = "League.Tutorial.Description";
    static constexpr std::string_view StarSpriteTag = "<sprite=\"LeaderboardStar-TMP\" index=0>";

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CGameModeHudManager& gameModeHudManager, OrvaneEngine::ITranslation& translation, CUser& user);

    EMenuId MenuId() const override { return EMenuId::TutorialLeagueMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;

    /// The player's own row as the table would show it, but for no flag, badge or list.
    std::shared_ptr<CLeagueLeaderboardUserCardData> CreatePlayerRow() const;
    Platform::CRectTransform& ContentHolder() const { return *_contentHolder; }
    Platform::CRectTransform& Callout() const { return *_callout; }
    CLeagueLeaderboardNormalCard& PlayerCard() const;
    const SViewContent& MainContent() const { return _mainContent; }

private:
    Platform::CTask<> PlayShowAnimation(Platform::CCancellationToken token);
    void PlaceByPlayerRow();
    void PutCalloutOnTheRoomySide(bool below);

    SViewContent _mainContent;
    Platform::CRef<Platform::CRectTransform> _contentHolder;
    Platform::CRef<CLeagueLeaderboardNormalCard> _playerCard;
    Platform::CRef<OrvaneEngine::CUiComponentText> _descriptionText;
    Platform::CRef<Platform::CRectTransform> _continueButtonHolder;
    /// The line and the button, which stand on the side of the row that has the room.
    Platform::CRef<Platform::CRectTransform> _callout;

    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;
    Platform::CRef<CLeagueTabContent> _leagueTabContent;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS_EXTEND(CTutorialLeagueMenu, CMorvikMenuCore, _mainContent, _contentHolder, _playerCard, _descriptionText,
                           _continueButtonHolder, _callout)
};

} // namespace Morvik
