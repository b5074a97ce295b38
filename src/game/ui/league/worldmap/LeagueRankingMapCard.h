#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/items/IPooledViewObject.h"

#include <memory>

namespace Platform
{
class CRectTransform;
}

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

class CLeagueMapRankData;
class CRankMapCard;
class CResourceConfigs;

/// A row of the world ranking map: the league's card on the left or the right of the path, as its row asks, the
/// badge greyed while the player has not reached the league.
class CLeagueRankingMapCard final : public Platform::CComponent,
                                    public OrvaneEngine::IPooledViewObject,
                                    public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation);
    void Initialize() override;

    void Use(const OrvaneEngine::TPooledViewDataItem& data) override;
    void Recycle(std::function<void()> onComplete) override;
    void ForceInstantRecycle() override {}
    void CancelRecycle() override {}
    void SetPosition(Platform::vec3 position) override;
    void SetParent(Platform::CObject& parent) override;

    void SetActive(bool active);
    const std::shared_ptr<CLeagueMapRankData>& Data() const { return _data; }
    /// The card in use, left or right; null while the row is recycled.
    CRankMapCard* CardInUse() const { return _cardInUse.Get(); }

private:
    void OnLanguageChanged();
    void HideCards();

    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<CRankMapCard> _leftCard;
    Platform::CRef<CRankMapCard> _rightCard;

    std::shared_ptr<CLeagueMapRankData> _data;
    Platform::CRef<CRankMapCard> _cardInUse;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS(CLeagueRankingMapCard, _rectTransform, _leftCard, _rightCard)
};

} // namespace Morvik
