#pragma once

#include "platform/scene/Component.h"

namespace Platform
{

/// The ears of the game: put on the camera's object, it gives the audio system its pose after each frame's moves.
///
///     {"type": "CAudioListener"}
class CAudioListener final : public CComponent
{
protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply();
};

} // namespace Platform
