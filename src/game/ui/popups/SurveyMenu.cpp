/*
 * Runs the survey pop-up from its reward label to the press of the start button. Inject must come
 * first, because Initialize already reads the reward from the survey config to build the label.
 * Setup supplies the global variable and the link and has to run before the menu opens, since
 * OnMenuOpenStart writes that variable. A press then goes to the event bus for the click and the
 * reward, and to the device for the link.
 */
#include "game/ui/popups/SurveyMenu.h"

#include "platform/content/Template.h"
#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/features/design/SurveyConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/widgets/ValueFormatter.h"

#include <vector>

namespace Morvik
{

void CSurveyMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                         OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                         OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                         CUserGlobalVariables& globalVariables, CResourceConfigs& resourceConfigs, ServerData::CSurveyConfig& surveyConfig,
                         OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _globalVariables = &globalVariables;
    _resourceConfigs = &resourceConfigs;
    _surveyConfig = &surveyConfig;
    _translation = &translation;
}

EInputLockLayer CSurveyMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CSurveyMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _startButton->SetAction([this] { OnStartButton(); });
    // The label is built once here, while OnStartButton asks the config for the reward again when
    // it pays.
    const auto reward = _surveyConfig->Reward();
    // Without a resource config the icon is left out, and a reward that is not a consumable value
    // adds no count.
    const auto* config = _resourceConfigs->GetEntityConfig(reward->Id());
    std::string amount = config ? config->GetTextIcon() : std::string();
    if (const auto* counted = dynamic_cast<const ServerData::CConsumableValueEntity*>(reward.get()))
    {
        amount += CValueFormatter::GetValueShort(counted->Count());
    }
    const std::vector<std::string> args{amount};
    // A missing translation falls back to the bare amount, so the label still names the reward.
    _rewardText->SetValue(_translation->GetText("Generic.Get", args).value_or(amount));
}

void CSurveyMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Shown once: the survey counts as done whether the player takes it or not.
    _globalVariables->SetVariable(_saveVariable, true);
    _startButtonTweener->Enable();
}

void CSurveyMenu::OnStartButton()
{
    Bus().Send(CSurveyMenuButtonClicked());
    CRewardWithVisualSource particle;
    particle.Entity = _surveyConfig->Reward();
    particle.Source = Platform::CRef<Platform::CObject>(_rewardText->Object());
    Bus().Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::Survey, std::string(), particle, particle.Entity));
    // An empty link skips the page, but the reward has been sent by now and the menu still closes.
    if (!_urlLink.empty())
    {
        Platform::CDevice::OpenUrl(_urlLink);
    }
    CloseThisMenu();
}

void CSurveyMenu::OnMenuCloseEnd()
{
    _startButtonTweener->Disable();
    CMorvikMenuCore::OnMenuCloseEnd();
}

REGISTER_COMPONENT(CSurveyMenu);

} // namespace Morvik
