/*
 * Forwards the animator's state changes, as name hashes, to a reader found on the animated object
 * or above it. Both callbacks go through Reader, which searches once and keeps the result.
 */
#include "game/gun/AnimatorStateReporter.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "game/gun/GunAnimator.h"

namespace Morvik
{

IAnimatorStateReader* CAnimatorStateReporter::Reader(Platform::CAnimator& animator)
{
    // A failed search is remembered too, so a reader added later is not found, and one reporter
    // must not be shared between animators.
    if (!_searched)
    {
        _searched = true;
        _reader = animator.Object().GetComponent<IAnimatorStateReader>();
        if (!_reader)
        {
            _reader = animator.Object().GetComponentInParent<IAnimatorStateReader>();
        }
    }
    return _reader;
}

void CAnimatorStateReporter::OnStateEnter(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo& state, int /*layer*/)
{
    if (auto* reader = Reader(animator))
    {
        reader->EnterState(state.NameHash);
    }
}

void CAnimatorStateReporter::OnStateExit(Platform::CAnimator& animator, const Platform::SAnimatorStateInfo& state, int /*layer*/)
{
    if (auto* reader = Reader(animator))
    {
        reader->ExitState(state.NameHash);
    }
}

REGISTER_ANIMATOR_BEHAVIOUR(CAnimatorStateReporter);

} // namespace Morvik
