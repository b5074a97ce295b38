/*
 * Declares the map header panel and the reward slot it fills. The panel holds its slots by value
 * and reaches its labels through component references, while the services come in by Inject and
 * the campaign pointer is found later, in Initialize. Optional references mark parts that a layout
 * may leave out, so they are tested before use. Three private handlers take event bus signals and
 * lead to the public repaint methods, which share _missionType and _isLogoOnlyVariant.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/campaign/CampaignIds.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CPlayModesConfig;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CCampaign;
class CNewGamePlusProvider;
class CPlayMissionHandler;
class CResourceConfigs;
class CSoftCurrencyInflationHandler;
class CUser;
class IRemoteConfig;
class IUnlockConditionManager;
struct CCampaignLocationChosenSignal;
struct COnMissionTypeChangedSignal;
struct CServerTimeInitializedSignal;

/// One reward slot of the map's header.
class SMissionReward
{
public:
    // The text and the parent are required parts and come back as references, so a slot without
    // them cannot be used.
    OrvaneEngine::CUiComponentText& TextComponent() const { return *_textComponent; }
    Platform::CObject& ParentObject() const { return _parentObject->Object(); }
    // Null when the slot has no tag, so callers test it before switching it on or off.
    Platform::CObject* DoubleDuelTag() const { return _doubleDuelTag ? &_doubleDuelTag->Object() : nullptr; }

private:
    Platform::CRef<OrvaneEngine::CUiComponentText> _textComponent;
    // RepaintRewards switches this object on and off to show or hide the slot.
    Platform::CRef<Platform::CRectTransform> _parentObject;
    Platform::COptionalRef<Platform::CRectTransform> _doubleDuelTag;

    AUTHORED_FIELDS(SMissionReward, _textComponent, _parentObject, _doubleDuelTag)
};

/// The map's header: the chapter and the mission's number within it, or the mode's name, and what the chosen mission
/// pays; in a remote variant only the chapter's logo and number.
class CMapHeaderMissionPanel final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CSoftCurrencyInflationHandler& softCurrencyInflationHandler, CNewGamePlusProvider& newGamePlus,
                IUnlockConditionManager& unlockConditionManager, CPlayMissionHandler& playMissionHandler, IRemoteConfig& remoteConfig,
                CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    // The remote flag takes effect only when this runs; a later change of the flag needs another
    // call.
    void ApplyLogoOnlyVariant();
    void RepaintLogoOnly();
    void RepaintMissionInfo();
    int GetCurrentMissionTier() const;
    // The type is a parameter and not read from _missionType, where a campaign mission is stored
    // as None and would hide every reward.
    void RepaintRewards(ServerData::EMissionType missionType);
    // The order of the list is the order in which the slots are filled.
    std::vector<std::shared_ptr<ServerData::IValueEntity>> GetRewardsData(ServerData::EChapterId chapterId,
                                                                          ServerData::EMissionType missionType) const;

private:
    void OnMissionTypeChanged(const COnMissionTypeChangedSignal& signal);
    void OnServerTimeInitialized(const CServerTimeInitializedSignal& signal);
    void OnLocationChosen(const CCampaignLocationChosenSignal& signal);
    std::string Translate(const char* key) const;

    Platform::CRef<OrvaneEngine::CUiComponentText> _chapterTierText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _missionTierText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _missionNameText;
    /// The duel stars' colour on a day that doubles them.
    Platform::SColor _doubleDuelStarsColor{1.0f, 0.69f, 0.125f, 1.0f};
    // The number of slots caps how many rewards can be shown.
    std::vector<SMissionReward> _rewards;
    Platform::CRef<OrvaneEngine::CUiComponentCanvasGroup> _missionPanelGroup;
    Platform::COptionalRef<OrvaneEngine::CUiComponentCanvasGroup> _logoOnlyGroup;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _logoOnlyTypefaceImage;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _logoOnlyChapterText;

    Platform::CServiceRef<CSoftCurrencyInflationHandler> _softCurrencyInflationHandler;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<CPlayMissionHandler> _playMissionHandler;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    // Not owned, and null until Initialize takes it from the user's play modes, so the repaint
    // methods must not run before that.
    CCampaign* _campaign = nullptr;
    // Drives the texts only. None stands for the campaign and is also the start value, so the
    // header opens on the chapter and mission number.
    ServerData::EMissionType _missionType = ServerData::EMissionType::None;
    // A copy of the remote flag, so that a repaint tests a bool and does not ask the remote config
    // again.
    bool _isLogoOnlyVariant = false;

    // The service references, the campaign pointer and the two state fields stay off this list;
    // Inject, Initialize and the signal handling set them.
    AUTHORED_FIELDS(CMapHeaderMissionPanel, _chapterTierText, _missionTierText, _missionNameText, _doubleDuelStarsColor, _rewards,
                    _missionPanelGroup, _logoOnlyGroup, _logoOnlyTypefaceImage, _logoOnlyChapterText)
};

} // namespace Morvik
