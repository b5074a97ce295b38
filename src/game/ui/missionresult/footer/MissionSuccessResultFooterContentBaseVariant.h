/*
 * Defines what a footer layout has to provide and the helpers it can lean on. A derived layout
 * supplies its own way of appearing, while the choice, the click flag and the link to the footer
 * are kept here. The footer calls Setup once, then shows and hides the layout as needed.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace Morvik
{

class CMissionRewardHandlerDispatcher;
class CMissionSuccessResultFooterContent;
enum class EMissionRewardMultiplyMethod : int;

/// One layout of the success footer, chosen per player by the remote configuration. It shows itself, hides, and
/// passes the player's choice to the footer, once per showing.
class CMissionSuccessResultFooterContentBaseVariant : public Platform::CComponent,
                                                      public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    /// Shows the panel fully or not at all.
    virtual void SetVisible(bool visible);
    /// Whether the player picks the multiplier (the slider layouts).
    virtual bool HasCustomMultiplier() const = 0;
    // Has to come before the other calls, which reach the footer without testing for it. An
    // override should call this version first.
    virtual void Setup(CMissionSuccessResultFooterContent& footer);
    virtual Platform::CTask<> PlayShowAnimationAsync(Platform::CCancellationToken token) = 0;
    virtual void ShowImmediately() = 0;
    // Resets the layout at once for its next showing. An override has to call this version too, or
    // the click flag stays set and the next showing takes no choice.
    virtual void Hide();
    // Plays the exit but does not reset the layout; Hide still has to follow before it is used
    // again.
    virtual void HideWithAnimation(float delay);

    void AddRewardAndContinue();
    void AddMultiplierRewardAndContinue(float multiplier, EMissionRewardMultiplyMethod method);
    bool CanShowRewardedAd() const;
    float GetDefaultRewardMultiplier() const;
    bool IsDynamicMultiplierSupported() const;
    CMissionRewardHandlerDispatcher& GetRewards() const;

    int AbTestVariant() const { return _abTestVariant; }
    bool IsClickedBefore() const { return _isClickedBefore; }
    // Null when the layout has no such holder, so callers have to test the result. The same holds
    // for the two holders below.
    Platform::CObject* BossRewardParticleHolder() const
    {
        return _bossRewardParticleHolder ? &_bossRewardParticleHolder->Object() : nullptr;
    }
    Platform::CObject* NormalRewardParticleHolder() const
    {
        return _normalRewardParticleHolder ? &_normalRewardParticleHolder->Object() : nullptr;
    }
    Platform::CObject* LeagueRewardParticleHolder() const
    {
        return _leagueRewardParticleHolder ? &_leagueRewardParticleHolder->Object() : nullptr;
    }

protected:
    // Valid once Setup has run.
    CMissionSuccessResultFooterContent& Footer() const;
    Platform::CCanvasGroup& Group() const;
    Platform::CRectTransform& Rect() const;

private:
    // The key under which the footer files this layout; it should be unique among the footer's
    // layouts.
    int _abTestVariant = 0;
    Platform::COptionalRef<Platform::CRectTransform> _bossRewardParticleHolder;
    Platform::COptionalRef<Platform::CRectTransform> _normalRewardParticleHolder;
    Platform::COptionalRef<Platform::CRectTransform> _leagueRewardParticleHolder;
    // One flag for both ways of claiming, so a plain and a multiplied claim cannot both come out
    // of one showing.
    bool _isClickedBefore = false;
    Platform::CRef<CMissionSuccessResultFooterContent> _parentContent;

    AUTHORED_FIELDS(CMissionSuccessResultFooterContentBaseVariant, _abTestVariant, _bossRewardParticleHolder, _normalRewardParticleHolder,
                    _leagueRewardParticleHolder)
};

} // namespace Morvik
