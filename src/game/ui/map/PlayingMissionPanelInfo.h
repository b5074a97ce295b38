#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "engine/configs/SerializableDictionary.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/campaign/CampaignIds.h"

#include <memory>
#include <optional>

namespace OrvaneEngine
{
class CTextWaveAnim;
class ICtsProvider;
} // namespace OrvaneEngine

namespace Morvik
{

class CCampaign;
class CTranslationProvider;
class CUser;

/// The name of the mission about to be played, "3. Mission", "Duel", on a header that fills with the colour of the
/// mission's kind.
class CPlayingMissionPanelInfo final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, CTranslationProvider& translationProvider, CUser& user);
    void Initialize() override;

    /// Names the chapter's mission of that kind, waves the name in and fills the header with the kind's colour; a
    /// repaint cancels the animation of the one before.
    void Repaint(ServerData::EChapterId chapterId, ServerData::EMissionType missionType);
    void RefreshName();
    Platform::CTask<> PlayFillColorAnimation(Platform::CCancellationToken token);

    ServerData::EMissionType MissionType() const { return _missionType; }
    Platform::SColor TargetColor() const { return _targetColor; }
    const std::string& Name() const { return _missionNameText->Text(); }

protected:
    void OnDestroy() override;

private:
    /// The number the player reads before the name: the place of the mission of that kind in its chapter.
    int MissionNumber() const;

    OrvaneEngine::CSerializableDictionary<ServerData::EMissionType, Platform::SColor> _headerColors;
    Platform::CRef<OrvaneEngine::CUiComponentText> _missionNameText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _headerImage;
    Platform::COptionalRef<OrvaneEngine::CTextWaveAnim> _textWaveAnim;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _fillImage;
    float _fillAnimationDuration = 0.2f;

    std::unique_ptr<Platform::CCancellationSource> _animationTokenSource;
    Platform::CServiceRef<CTranslationProvider> _translationProvider;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    CCampaign* _campaign = nullptr;
    Platform::CServiceRef<CUser> _user;
    ServerData::EMissionType _missionType = ServerData::EMissionType::None;
    ServerData::EChapterId _chapterId{};
    Platform::SColor _targetColor;

    AUTHORED_FIELDS(CPlayingMissionPanelInfo, _headerColors, _missionNameText, _headerImage, _textWaveAnim, _fillImage,
                    _fillAnimationDuration)
};

} // namespace Morvik
