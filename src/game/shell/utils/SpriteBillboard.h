#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Platform
{
class CCamera;
}

namespace Morvik
{

/// Turns its object to each camera just before that camera draws, so a flat sprite faces every camera that sees it.
class CSpriteBillboard final : public Platform::CComponent
{
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FaceCamera(Platform::CCamera& camera);

    /// Holds the registration while enabled; dropping it ends the registration.
    class CRegistration final : public Platform::CLifetimeOwner
    {
    };
    std::unique_ptr<CRegistration> _registration;
};

} // namespace Morvik
