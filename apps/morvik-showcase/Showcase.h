#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/json/Json.h"
#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CApplication;
class CAnimator;
class CCamera;
class CDepthOfFieldRenderFeature;
class CObject;
class CPlanarReflections;
class CRagdollRig;
class CRenderTarget;
class CScene;
class CUiImage;
} // namespace Platform

namespace OrvaneEngine
{
class CBuiltInResources;
class CEngineHost;
class CUiSheetParticleModule;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace MorvikShowcase
{

/// The platform shown at work in one view over the game's content: a lit street, a soldier who walks and then
/// falls as a ragdoll, fire and smoke, a pool that reflects the street, soft focus at the screen's edges, and a
/// menu with a pooled list on a blurred copy of the view, whose rows send sheet particles flying when pressed.
/// It loads into a scene of its own over whatever else is loaded, drawn over it.
class CShowcase final : public Platform::CLifetimeOwner
{
public:
    /// Loads the scene and the menu. Without a running game the showcase starts the component framework itself.
    CShowcase(Platform::CApplication& app, const std::filesystem::path& sourceContent, const std::filesystem::path& bakedContent,
              bool withinGame);
    ~CShowcase();

    /// The content sources beside the build (the scene and menu are read from them, models and sprites from the bake).
    static std::filesystem::path SourceContent();

    /// Where things stand: the soldier ("walking" or "fallen"), the rows on screen and the rows pressed so far.
    Platform::CJson State() const;
    const std::vector<std::string>& Picked() const { return _picked; }

private:
    void StartFramework(bool withinGame);
    void LoadSprites(const std::filesystem::path& bakedContent, const std::filesystem::path& sourceContent);
    Platform::CObject& Build(const std::filesystem::path& sourceContent, const std::string& name, bool framework);
    void Update();
    void UpdateWalker(float delta);
    void ConnectRows();
    void OnRowPicked(Platform::CObject& row);
    void BeforeCameras();
    void AfterCameras();
    void DrawView(glm::ivec2 screen);

    Platform::CApplication& _app;
    Platform::CScene* _scene = nullptr;
    std::unique_ptr<OrvaneEngine::CBuiltInResources> _resources;
    std::unique_ptr<OrvaneEngine::CEngineHost> _host;
    std::unique_ptr<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    struct SContent;
    std::unique_ptr<SContent> _content;

    Platform::CCamera* _camera = nullptr;
    Platform::CPlanarReflections* _reflections = nullptr;
    Platform::CObject* _walker = nullptr;
    Platform::CAnimator* _walkerAnimator = nullptr;
    Platform::CRagdollRig* _rig = nullptr;
    Platform::CUiImage* _blurImage = nullptr;
    Platform::CRectTransform* _title = nullptr;
    Platform::CObject* _rows = nullptr;
    OrvaneEngine::CUiSheetParticleModule* _burst = nullptr;
    std::shared_ptr<Platform::CRenderTarget> _blurSource;
    std::shared_ptr<Platform::CRenderTarget> _blurShown;
    Platform::SRect _blurRect;
    /// Over a running game: the view and the view with its soft focus, shown by the menu's "View".
    bool _withinGame = false;
    Platform::CUiImage* _viewImage = nullptr;
    std::shared_ptr<Platform::CRenderTarget> _view;
    std::shared_ptr<Platform::CRenderTarget> _focusedView;
    Platform::CDepthOfFieldRenderFeature* _focus = nullptr;
    std::vector<const Platform::CObject*> _connectedRows;
    std::vector<std::string> _picked;
    float _walkTime = 0;
    bool _fallen = false;
};

} // namespace MorvikShowcase
