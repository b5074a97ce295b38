/*
 * Shows the name and number of the mission about to be played over a header that changes colour.
 * Repaint stores the chapter and kind, and RefreshName reads them again, so a language change
 * rewrites the label without replaying the animation. Each Repaint takes a fresh cancellation
 * source, shared by the text wave and the fill.
 */
#include "game/ui/map/PlayingMissionPanelInfo.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiComponentTweenExtensions.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/shell/translation/TranslationProvider.h"

namespace Morvik
{

using namespace Platform;
using OrvaneEngine::CUiComponentTweenExtensions;
using ServerData::EMissionType;

REGISTER_COMPONENT(CPlayingMissionPanelInfo);

void CPlayingMissionPanelInfo::Inject(OrvaneEngine::ICtsProvider& ctsProvider, CTranslationProvider& translationProvider, CUser& user)
{
    _ctsProvider = &ctsProvider;
    _translationProvider = &translationProvider;
    _user = &user;
}

void CPlayingMissionPanelInfo::Initialize()
{
    _campaign = &_user->PlayModes().GetCampaign();
    _translationProvider->Translation.OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RefreshName(); });
}

void CPlayingMissionPanelInfo::Repaint(ServerData::EChapterId chapterId, EMissionType missionType)
{
    _chapterId = chapterId;
    _missionType = missionType;
    // The earlier run is cancelled before its source is replaced; otherwise two fills could write
    // to the same images.
    if (_animationTokenSource)
    {
        _animationTokenSource->Cancel();
    }
    _animationTokenSource = _ctsProvider->GetNewLinkedCts();
    const CCancellationToken token = _animationTokenSource->Token();
    RefreshName();
    if (auto* wave = _textWaveAnim.Get())
    {
        wave->PlayAnim(token).Forget();
    }
    PlayFillColorAnimation(token).CancelledBy(token).OwnedBy(*this).Forget();
}

// Index counts from zero, so index 2 reads as 3. A missing chapter or mission falls back to 1.
int CPlayingMissionPanelInfo::MissionNumber() const
{
    const auto chapter = _campaign->GetChapter(_chapterId);
    if (!chapter)
    {
        return 1;
    }
    const auto mission = _missionType == EMissionType::Grinding ? chapter->GetLastUnlockedMission(EMissionType::Grinding)
                                                                : chapter->GetLastUnlockedCampaignMission();
    return mission ? mission->Index() + 1 : 1;
}

void CPlayingMissionPanelInfo::RefreshName()
{
    const std::string name = _translationProvider->GetMissionTypeName(_missionType);
    _missionNameText->SetValue(_missionType == EMissionType::Duel ? name : Format("{0}. {1}", MissionNumber(), name));
}

CTask<> CPlayingMissionPanelInfo::PlayFillColorAnimation(CCancellationToken token)
{
    // A kind without an authored colour gets white.
    _targetColor = _headerColors.GetOrDefault(_missionType, SColor::White());
    _fillImage->SetFill(0);
    _fillImage->SetColor(_targetColor, true);
    token.ThrowIfCancellationRequested();
    co_await CUiComponentTweenExtensions::DOFill(*_fillImage, 1, _fillAnimationDuration).SetEase(EEase::OutSine).SetUnscaled();
    // The header keeps its old colour while the fill grows, and takes the new one only after the
    // tween has been awaited.
    _headerImage->SetColor(_targetColor, true);
}

void CPlayingMissionPanelInfo::OnDestroy()
{
    // The source is null if Repaint never ran. The wave is given only the token, so this cancel is
    // how the panel reaches it.
    if (_animationTokenSource)
    {
        _animationTokenSource->Cancel();
    }
}

} // namespace Morvik
