#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <memory>
#include <vector>

namespace Platform
{
class CRectTransform;
class CUiParticleEmitter;
} // namespace Platform

namespace OrvaneEngine
{
class CAudioClip;
class IAudioManager;
class CSimpleEnginePool;
class CUiComponentImage;
class CUiComponentText;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Morvik
{

class CHeadshotTierLeaderboardData;
class CHeadshotTierLeaderboardUserCard;
class CUserGlobalVariables;

/// One tier of the headshot event's leaderboard: its number, the headshots it starts at, and a track on which the
/// avatars of its rows stand by their progress through the tier, the player's drawn over the rest. It bursts when
/// the player has just climbed into a higher tier.
class CHeadshotTierCard final : public Platform::CComponent
{
public:
    CHeadshotTierCard();
    ~CHeadshotTierCard() override;

    void Inject(CUserGlobalVariables& globalVariables, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                OrvaneEngine::IAudioManager& audioManager);

    void Repaint(std::shared_ptr<const CHeadshotTierLeaderboardData> tier, int orderIndex);
    void RepaintTier();
    void RepaintUsers();
    void RepaintKills();
    void RepaintBackgroundColor();
    void SetTierColor(Platform::SColor color);
    void SetDefaultTierColor() { SetTierColor(_defaultTierColor); }
    /// Plays the burst once after the player climbed a tier, and takes the news back.
    void TryPlayTierUpParticle();

    const std::shared_ptr<const CHeadshotTierLeaderboardData>& Data() const { return _data; }
    /// The avatars on the track, in their drawing order.
    std::vector<CHeadshotTierLeaderboardUserCard*> Users() const;

private:
    OrvaneEngine::CSimpleEnginePool& UsersPool();
    void HideCoveredRanks(const std::vector<CHeadshotTierLeaderboardUserCard*>& drawn);

    Platform::CRef<OrvaneEngine::CUiComponentText> _tierText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _killsText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _tierImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _backgroundImage;
    Platform::SColor _defaultTierColor{0.604f, 0.659f, 0.714f, 1};
    Platform::SColor _normalCardColor{0.133f, 0.173f, 0.220f, 1};
    Platform::SColor _playerCardColor{0.161f, 0.255f, 0.369f, 1};
    Platform::CRef<Platform::CRectTransform> _usersHolder;
    /// Over the avatars: their rank plates, and over those the ranks, each drawn together.
    Platform::COptionalRef<Platform::CRectTransform> _platesHolder;
    Platform::COptionalRef<Platform::CRectTransform> _numbersHolder;
    Platform::CRef<CHeadshotTierLeaderboardUserCard> _userTemplate;
    Platform::COptionalRef<Platform::CUiParticleEmitter> _tierUpParticle;
    std::shared_ptr<OrvaneEngine::CAudioClip> _tierUpClip;

    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    std::shared_ptr<const CHeadshotTierLeaderboardData> _data;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _usersPool;

    AUTHORED_FIELDS(CHeadshotTierCard, _tierText, _killsText, _tierImage, _backgroundImage, _defaultTierColor, _normalCardColor,
                    _playerCardColor, _usersHolder, _platesHolder, _numbersHolder, _userTemplate, _tierUpParticle, _tierUpClip)
};

} // namespace Morvik
