/*
 * Declares the component that reshapes the map header by remote switches, together with static
 * inset helpers that work on any rectangle. Injection must precede Initialize, which starts the
 * one-off task that reads the switches. The rectangles are optional, and each edit is skipped when
 * its target is absent.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string>
#include <vector>

namespace Morvik
{

class IRemoteConfig;

/// Rearranges the map's header by two remote switches: without the mission's rewards the header is shorter and its
/// band pattern changes; with only the chapter's logo the body starts at the top.
class CMapTabContentAbModification final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Keeps a reference to the service without owning it.
    void Inject(IRemoteConfig& remoteConfig) { _remoteConfig = &remoteConfig; }
    void Initialize() override;

    // A positive value moves the top edge down from its anchor, and the bottom edge stays put.
    static void SetTop(Platform::CRectTransform& rect, float value);
    static float GetTop(const Platform::CRectTransform& rect);
    static void SetBottom(Platform::CRectTransform& rect, float value);
    // Moves the whole rectangle: its height is untouched, unlike with the two inset setters.
    static void SetAnchoredPosY(Platform::CRectTransform& rect, float y);

private:
    Platform::CTask<> ApplyAsync();
    void ApplyRectChanges();
    // Takes the tray's top inset as measured before any edit.
    void ApplyLogoOnlyRectChanges(float trayIconBarTop);
    void ApplyPatterns();

    Platform::COptionalRef<Platform::CRectTransform> _missionRewards;
    Platform::COptionalRef<Platform::CRectTransform> _background;
    Platform::COptionalRef<Platform::CRectTransform> _body;
    Platform::COptionalRef<Platform::CRectTransform> _trayIconBar;
    Platform::COptionalRef<Platform::CRectTransform> _locationIconImageBg;
    // All of these get the same sprite, and only when the rewards are switched off.
    std::vector<Platform::CRef<Platform::CUiImage>> _visualPatterns;
    std::string _modifiedPattern;

    Platform::CServiceRef<IRemoteConfig> _remoteConfig;

    AUTHORED_FIELDS(CMapTabContentAbModification, _missionRewards, _background, _body, _trayIconBar, _locationIconImageBg, _visualPatterns,
                    _modifiedPattern)
};

} // namespace Morvik
