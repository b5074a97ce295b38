#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiMesh.h"
#include "engine/menus/strategies/MenuCurve.h"

#include <array>
#include <memory>
#include <vector>

namespace Platform
{
class CObject;
class CRectTransform;
class CSprite;
class CUiImage;
} // namespace Platform

namespace OrvaneEngine
{

/// A range that a particle draws a value from for each life.
struct SMinMax
{
    float Min = 0;
    float Max = 0;

    /// A uniform value between the two, both included.
    float Value() const;

    AUTHORED_FIELDS(SMinMax, Min, Max)
};

/// One flying sprite of a sheet-particle module. Each life pops out of the start point to a resting place near it,
/// rests there a moment and then flies to the target, its scale, rotation, alpha and sheet frame following the
/// curves drawn for that life. The image (the first one at or below the particle) is drawn as one quad whose texture
/// coordinates come from a frame of the sprite sheet, or from the whole sprite in its atlas.
class CUiSheetParticle final : public Platform::CComponent
{
public:
    using CCurves = std::vector<SMenuCurve>;

    /// Finds the image and builds the quad; safe to call again.
    void Init();
    /// Starts a new life from the start point towards the target; the factor scales distances to the canvas, and
    /// the index is the particle's place in the batch spawned with it.
    void Refresh(double startTime, Platform::vec3 startPoint, Platform::CRef<Platform::CRectTransform> target, float screenSizeFactor,
                 int indexInBatch);
    /// Advances the life to now; false once it has ended (the particle is then switched off).
    bool UpdateParticle(double now, float frameTime);
    /// Gives the image a sprite, optionally at the sprite's own size.
    void SetSprite(std::shared_ptr<const Platform::CSprite> sprite, bool setNativeSize);
    /// Stretches the durations of later lives (above 1 is slower).
    void SetMoveSpeedMod(float factor) { _moveSpeedMod = factor; }
    /// Fades the particle out from now over the duration; 0 ends it at the next update after the clock moved.
    void SetForceBlendOutTime(float duration, double now);
    /// Puts the particle's quad, with its current texture coordinates, into the image's mesh when the image has
    /// rebuilt its own or the frame changed; the module calls it before the canvas draws.
    void UpdateMesh();
    /// Asks the canvas to draw the quad again this frame.
    void MarkMeshDirty() { _meshDirty = true; }

    float MoveSpeedMod() const { return _moveSpeedMod; }
    /// The image's current texture coordinates: bottom left, bottom right, top left, top right.
    const std::array<Platform::vec2, 4>& Uvs() const { return _uvs; }
    Platform::vec3 StayPos() const { return _stayPos; }
    Platform::CUiImage* Image() const { return _image.Get(); }

private:
    void ReadTargetPosition();
    void UpdateUvs(float time);
    void SetAlpha(float alpha, double now);
    void ApplyPerlin(float strength, float speed, float magnitude, float elapsed);
    void BuildQuad();
    void RequireCurves() const;

    // Authored on the template.
    bool _usePerlin = false;
    SMinMax _initialRotationMinMax;
    SMinMax _popDurationMinMax{0.25f, 0.35f};
    SMinMax _popTargetRotationMinMax;
    CCurves _popAlphaCurves{SMenuCurve(Platform::EEase::OutQuad, 0, 1)};
    CCurves _popScaleCurves{SMenuCurve(Platform::EEase::OutBack, 0, 1)};
    CCurves _popMoveSpeedCurves{SMenuCurve(Platform::EEase::OutCubic, 0, 1)};
    SMinMax _stayDistanceMinMax{40, 120};
    CCurves _popPerlinCurves{SMenuCurve(Platform::EEase::Linear, 0, 1)};
    float _popPerlinMagnitude = 0;
    float _popPerlinSpeed = 0;
    bool _useEventPlacementPop = false;
    bool _spawnOnLeftSide = false;
    SMinMax _horizontalDistanceMinMax;
    SMinMax _verticalDistanceMinMax;
    SMinMax _stayTimeMinMax{0.05f, 0.2f};
    CCurves _stayPerlinCurves{SMenuCurve(Platform::EEase::Linear, 1, 1)};
    float _stayPerlinMagnitude = 0;
    float _stayPerlinSpeed = 0;
    SMinMax _moveDurationMinMax{0.45f, 0.65f};
    CCurves _moveSpeedCurves{SMenuCurve(Platform::EEase::InCubic, 0, 1)};
    CCurves _moveScaleCurves{SMenuCurve(Platform::EEase::Linear, 1, 0.6f)};
    CCurves _movePerlinCurves{SMenuCurve(Platform::EEase::Linear, 1, 0)};
    float _movePerlinMagnitude = 0;
    float _movePerlinSpeed = 0;
    int _columns = 1;
    int _rows = 1;
    int _rowToDisplay = 1;
    float _fps = 30;
    bool _useLookat = false;
    float _lerpSpeed = 0.01f;
    bool _updateUvs = true;
    bool _useAtlas = false;

    // The life under way.
    Platform::CRef<Platform::CRectTransform> _rectTrans;
    Platform::CRef<Platform::CObject> _gObject;
    Platform::CRef<Platform::CUiImage> _image;
    Platform::vec3 _currentPos{0};
    double _startTime = 0;
    float _worldSpaceZ = 0;
    Platform::vec3 _start{0};
    Platform::vec3 _stayPos{0};
    Platform::vec3 _lastKnownTargetPos{0};
    Platform::CRef<Platform::CRectTransform> _targetObject;
    float _popDuration = 0;
    float _stayDuration = 0;
    float _moveDuration = 0;
    float _popTargetRotation = 0;
    float _initialRotation = 0;
    const SMenuCurve* _popCurve = nullptr;
    const SMenuCurve* _popAlphaCurve = nullptr;
    const SMenuCurve* _moveCurve = nullptr;
    const SMenuCurve* _moveScaleCurve = nullptr;
    const SMenuCurve* _popScaleCurve = nullptr;
    const SMenuCurve* _popPerlinCurve = nullptr;
    const SMenuCurve* _stayPerlinCurve = nullptr;
    const SMenuCurve* _movePerlinCurve = nullptr;
    float _currentAlpha = 1;
    float _randomPerlinStart = 0;
    Platform::vec2 _perlinStartValue{0};
    Platform::vec3 _currentMoveDir{0, 1, 0};
    Platform::vec3 _targetMoveDir{0, 1, 0};
    Platform::CUiMesh _quadMesh;
    std::array<Platform::vec2, 4> _uvs{};
    int _currentColum = -1;
    int _randomOffset = 0;
    bool _isInited = false;
    float _forcedBlendOutTimeDuration = -1;
    double _forcedBlendOutStartTime = 0;
    float _moveSpeedMod = 1;
    bool _meshDirty = true;
    std::uint64_t _appliedVersion = 0;

    AUTHORED_FIELDS(CUiSheetParticle, _usePerlin, _initialRotationMinMax, _popDurationMinMax, _popTargetRotationMinMax, _popAlphaCurves,
                    _popScaleCurves, _popMoveSpeedCurves, _stayDistanceMinMax, _popPerlinCurves, _popPerlinMagnitude, _popPerlinSpeed,
                    _useEventPlacementPop, _spawnOnLeftSide, _horizontalDistanceMinMax, _verticalDistanceMinMax, _stayTimeMinMax,
                    _stayPerlinCurves, _stayPerlinMagnitude, _stayPerlinSpeed, _moveDurationMinMax, _moveSpeedCurves, _moveScaleCurves,
                    _movePerlinCurves, _movePerlinMagnitude, _movePerlinSpeed, _columns, _rows, _rowToDisplay, _fps, _useLookat, _lerpSpeed,
                    _updateUvs, _useAtlas)
};

} // namespace OrvaneEngine
