#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "game/ui/menus/MorvikMenu.h"

#include <string>

namespace OrvaneEngine
{
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CSurveyConfig;
enum class EGlobalVariable : int;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
class CUserGlobalVariables;

/// Asks the player to answer a short survey for a reward. Opening it marks the survey as done, so it never comes back;
/// the start button pays the reward, opens the survey's page and closes the pop-up.
class CSurveyMenu final : public CMorvikMenu<CSurveyMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUserGlobalVariables& globalVariables, CResourceConfigs& resourceConfigs,
                ServerData::CSurveyConfig& surveyConfig, OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::SurveyMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    void Setup(ServerData::EGlobalVariable saveVariable, std::string urlLink)
    {
        _saveVariable = saveVariable;
        _urlLink = std::move(urlLink);
    }
    const std::string& UrlLink() const { return _urlLink; }

private:
    void OnStartButton();

    Platform::CRef<OrvaneEngine::CUiComponentText> _rewardText;
    Platform::CRef<OrvaneEngine::CUiButton> _startButton;
    Platform::CRef<OrvaneEngine::CTweener> _startButtonTweener;

    ServerData::EGlobalVariable _saveVariable{};
    std::string _urlLink;
    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<ServerData::CSurveyConfig> _surveyConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS_EXTEND(CSurveyMenu, CMorvikMenuCore, _rewardText, _startButton, _startButtonTweener)
};

} // namespace Morvik
