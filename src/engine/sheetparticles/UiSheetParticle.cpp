/*
 * Runs one particle through three timed phases: it pops from a start point to a rest point, stays
 * there, then moves to a target. Refresh begins a life and draws its random choices, so it has to
 * come before UpdateParticle, which picks the phase from the elapsed time and returns false once
 * the life is over. Both need times from the same clock. UpdateUvs changes the quad and marks it
 * dirty, and UpdateMesh then copies it into the image.
 */
#include "engine/sheetparticles/UiSheetParticle.h"

#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"
#include "platform/math/Noise.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/math/Math.h"
#include "engine/utils/EngineObjectExtensions.h"

#include <cmath>
#include <stdexcept>

namespace OrvaneEngine
{

using namespace Platform;

namespace SheetParticleDetail
{

// The list must not be empty, which RequireCurves checks. The reference points into the
// component's own list.
const SMenuCurve& Pick(const CUiSheetParticle::CCurves& curves)
{
    return curves[static_cast<std::size_t>(CRandomSource::Global().Range(0, static_cast<int>(curves.size())))];
}

vec2 Noise2(float s)
{
    return {PerlinNoise(s, 0), PerlinNoise(0, s)};
}

} // namespace SheetParticleDetail

// Equal bounds return without a draw, so fixed settings do not advance the global random sequence.
float SMinMax::Value() const
{
    return Min == Max ? Min : CRandomSource::Global().Range(Min, Max);
}

void CUiSheetParticle::RequireCurves() const
{
    const std::pair<const CCurves*, const char*> lists[] = {
        {&_popAlphaCurves, "popAlphaCurves"},   {&_popScaleCurves, "popScaleCurves"},     {&_popMoveSpeedCurves, "popMoveSpeedCurves"},
        {&_popPerlinCurves, "popPerlinCurves"}, {&_stayPerlinCurves, "stayPerlinCurves"}, {&_moveSpeedCurves, "moveSpeedCurves"},
        {&_moveScaleCurves, "moveScaleCurves"}, {&_movePerlinCurves, "movePerlinCurves"},
    };
    for (const auto& [list, name] : lists)
    {
        if (list->empty())
        {
            throw std::invalid_argument("the sheet particle " + Object().Name() + " has no " + name + ": it needs at least one curve");
        }
    }
    // UpdateUvs divides by both counts and takes the frame modulo the columns.
    if (_columns < 1 || _rows < 1)
    {
        throw std::invalid_argument("the sheet particle " + Object().Name() + " needs at least one column and one row");
    }
}

void CUiSheetParticle::Init()
{
    if (_isInited)
    {
        return;
    }
    RequireCurves();
    // Set only after the check has passed, so a component with bad settings throws again on the
    // next call instead of passing as initialized.
    _isInited = true;
    _rectTrans = &CRectTransform::Of(Object());
    _image = Object().GetComponentInChildren<CUiImage>(true);
    _gObject = &Object();
    // Taken once; the start, rest and target points all get this depth, so the path stays in one
    // plane.
    _worldSpaceZ = Transform().Position().z;
    BuildQuad();
}

// Lays out the corners as bottom left, bottom right, top left, top right, the order in which
// UpdateUvs fills _uvs. A 200 by 100 rectangle gives x of -100 and 100 and y of -50 and 50.
void CUiSheetParticle::BuildQuad()
{
    vec2 size = _rectTrans->Size();
    _quadMesh.Clear();
    for (vec2 corner : {vec2(-0.5f, -0.5f), vec2(0.5f, -0.5f), vec2(-0.5f, 0.5f), vec2(0.5f, 0.5f)})
    {
        SUiVertex vertex;
        vertex.Position = corner * size;
        _quadMesh.Vertices.push_back(vertex);
    }
    _quadMesh.Indices = {0, 2, 1, 2, 3, 1};
    // No frame has the number -1, so the call below cannot return early.
    _currentColum = -1;
    UpdateUvs(0);
}

void CUiSheetParticle::Refresh(double startTime, vec3 startPoint, CRef<CRectTransform> target, float screenSizeFactor, int indexInBatch)
{
    using namespace SheetParticleDetail;
    Init();
    auto& random = CRandomSource::Global();
    Transform().SetLocalPosition(vec3(0));
    _startTime = startTime;
    // A negative duration means that no forced blend-out is running; this clears one left from the
    // previous life.
    _forcedBlendOutTimeDuration = -1;

    _start = _currentPos = vec3(startPoint.x, startPoint.y, _worldSpaceZ);
    Transform().SetPosition(_start);
    _targetObject = std::move(target);
    // Gives the move a destination even if the target disappears before it begins. With
    // _useEventPlacementPop this is the only reading, so a target that moves later is not
    // followed.
    ReadTargetPosition();

    // The factor stretches time: a pop of 0.5 s with a factor of 2 lasts 1 s, so larger values
    // make slower particles.
    _popDuration = _popDurationMinMax.Value() * _moveSpeedMod;
    _stayDuration = _stayTimeMinMax.Value() * _moveSpeedMod;
    _moveDuration = _moveDurationMinMax.Value() * _moveSpeedMod;

    if (!_useEventPlacementPop)
    {
        // Any direction of a full turn, in radians.
        float angle = random.Range(0.0f, 6.2831853f);
        float distance = _stayDistanceMinMax.Value() * screenSizeFactor;
        _stayPos = vec3(_start.x + std::cos(angle) * distance, _start.y + std::sin(angle) * distance, _worldSpaceZ);
    }
    else
    {
        float horizontal = _horizontalDistanceMinMax.Value();
        float vertical = _verticalDistanceMinMax.Value();
        if (indexInBatch == 0)
        {
            // The first of a batch stays close to where the reward stands, so the burst visibly comes from it.
            horizontal = static_cast<float>(random.Range(0, 20));
            vertical = static_cast<float>(random.Range(0, 20));
        }
        // Applied after the first particle's own offset is drawn, so that one is mirrored too. A
        // horizontal distance of 120 with a screen factor of 0.5 rests 60 units to the left of the
        // start.
        if (_spawnOnLeftSide)
        {
            horizontal = -horizontal;
        }
        _stayPos = vec3(_start.x + horizontal * screenSizeFactor, _start.y + vertical * screenSizeFactor, _worldSpaceZ);
    }

    // Curves are chosen once per life and held as pointers into the lists, so the lists must not
    // change while the particle is alive.
    _popCurve = &Pick(_popMoveSpeedCurves);
    _moveCurve = &Pick(_moveSpeedCurves);
    _popTargetRotation = _popTargetRotationMinMax.Value();
    _initialRotation = _initialRotationMinMax.Value();
    _popAlphaCurve = &Pick(_popAlphaCurves);
    _moveScaleCurve = &Pick(_moveScaleCurves);
    _popScaleCurve = &Pick(_popScaleCurves);
    _popPerlinCurve = &Pick(_popPerlinCurves);
    _stayPerlinCurve = &Pick(_stayPerlinCurves);
    _movePerlinCurve = &Pick(_movePerlinCurves);

    // A random place in the noise keeps particles started together from wobbling in step.
    _randomPerlinStart = random.Range(-1000.0f, 1000.0f);
    _perlinStartValue = Noise2(_randomPerlinStart) * 2.0f - vec2(1);

    if (_image)
    {
        _image->Transform().SetRotation(quat(1, 0, 0, 0));
    }
    // Lets particles of one batch begin on different columns of the sheet.
    _randomOffset = random.Range(0, _columns);
    // Far enough from 0 that the SetAlpha below passes its small-change test and really hides the
    // image.
    _currentAlpha = -1;
    SetAlpha(0, 0);
    CEngineObjectExtensions::SetActiveObject(*_gObject, true);
    _meshDirty = true;
}

// When the target is gone the last position stays in use, so the particle still finishes its
// flight.
void CUiSheetParticle::ReadTargetPosition()
{
    if (CRectTransform* target = _targetObject.Get())
    {
        vec3 position = target->Transform().Position();
        _lastKnownTargetPos = vec3(position.x, position.y, _worldSpaceZ);
    }
}

bool CUiSheetParticle::UpdateParticle(double now, float frameTime)
{
    using namespace SheetParticleDetail;
    if (_useLookat && _image)
    {
        // Turns towards the direction set by the previous update, since the phases below write the
        // new one. The clamp stops a long frame from turning past it.
        _currentMoveDir = glm::mix(_currentMoveDir, _targetMoveDir, CMath::Clamp01(_lerpSpeed * frameTime));
        if (glm::length(_currentMoveDir) > 1e-5f)
        {
            // The angle about z that turns the image's up onto the direction of motion.
            float z = glm::degrees(std::atan2(-_currentMoveDir.x, _currentMoveDir.y));
            _image->Transform().SetEulerAngles(vec3(0, 0, z < 0 ? z + 360.0f : z));
        }
    }
    if (_updateUvs)
    {
        UpdateUvs(static_cast<float>(now));
    }
    float elapsed = static_cast<float>(now - _startTime);
    bool inLife = true;
    // With a pop of 0.5 and a stay of 1, an elapsed 1.2 is in the stay and 1.5 begins the move.
    // From elapsed 0 on, a phase of zero length is skipped, so its division by the duration is not
    // reached.
    if (elapsed < _popDuration)
    {
        vec3 toRest = _stayPos - _start;
        _targetMoveDir = glm::length(toRest) > 1e-5f ? glm::normalize(toRest) : vec3(0);
        float t = CMath::Clamp01(elapsed / _popDuration);
        _currentPos = glm::mix(_start, _stayPos, CMath::Clamp01(_popCurve->Evaluate(t)));
        float scale = _popScaleCurve->Evaluate(t);
        Transform().SetLocalScale(vec3(scale));
        SetAlpha(CMath::Clamp01(_popAlphaCurve->Evaluate(t)), now);
        Transform().SetPosition(_currentPos);
        Transform().SetLocalEulerAngles(vec3(0, 0, _initialRotation + (_popTargetRotation - _initialRotation) * t));
        ApplyPerlin(_popPerlinCurve->Evaluate(t), _popPerlinSpeed, _popPerlinMagnitude, elapsed);
    }
    else if (elapsed < _popDuration + _stayDuration)
    {
        // Position, scale and rotation are not written in this phase and remain as the last pop
        // update left them.
        SetAlpha(1, now);
        ApplyPerlin(_stayPerlinCurve->Evaluate((elapsed - _popDuration) / _stayDuration), _stayPerlinSpeed, _stayPerlinMagnitude, elapsed);
    }
    else if (elapsed < _popDuration + _stayDuration + _moveDuration)
    {
        float t = CMath::Clamp01((elapsed - _popDuration - _stayDuration) / _moveDuration);
        float a = _moveCurve->Evaluate(t);
        float scale = _moveScaleCurve->Evaluate(t);
        Transform().SetLocalScale(vec3(scale));
        if (!_useEventPlacementPop)
        {
            // Read on each update, so the path bends after a moving target.
            ReadTargetPosition();
            vec3 toTarget = _lastKnownTargetPos - _stayPos;
            _targetMoveDir = glm::length(toTarget) > 1e-5f ? glm::normalize(toTarget) : vec3(0);
            _currentPos = glm::mix(_stayPos, _lastKnownTargetPos, CMath::Clamp01(a));
        }
        else
        {
            // An arc over the straight line, 100 units at its highest halfway.
            vec2 flat = glm::mix(vec2(_stayPos), vec2(_lastKnownTargetPos), CMath::Clamp01(a));
            // Runs from -1 to 1 as a goes from 0 to 1. At a = 0.25 it is -0.5 and the lift is 75;
            // at both ends the lift is 0. Here a is not clamped, so a curve value above 1 dips
            // below the line.
            float rise = 2 * a - 1;
            _currentPos = vec3(flat.x, flat.y + 100 * (1 - rise * rise), _worldSpaceZ);
        }
        Transform().SetPosition(_currentPos);
        SetAlpha(1, now);
        ApplyPerlin(_movePerlinCurve->Evaluate(t), _movePerlinSpeed, _movePerlinMagnitude, elapsed);
    }
    else
    {
        inLife = false;
    }
    // A forced blend-out can end the life in any phase. One of zero length ends it at the first
    // update later than its start time.
    if (inLife && !(_forcedBlendOutTimeDuration >= 0 && _forcedBlendOutTimeDuration + _forcedBlendOutStartTime < now))
    {
        return true;
    }
    CEngineObjectExtensions::SetActiveObject(*_gObject, false);
    return false;
}

// Writes the wobble to the image's transform and leaves _currentPos alone. With _usePerlin off it
// writes zero, which also clears an earlier offset.
void CUiSheetParticle::ApplyPerlin(float strength, float speed, float magnitude, float elapsed)
{
    if (!_image)
    {
        return;
    }
    vec2 offset(0);
    if (_usePerlin)
    {
        float s = elapsed * speed + _randomPerlinStart;
        offset = strength * magnitude * (SheetParticleDetail::Noise2(s) - _perlinStartValue);
    }
    _image->Transform().SetLocalPosition(vec3(offset, 0));
}

void CUiSheetParticle::SetAlpha(float alpha, double now)
{
    // While a forced blend-out runs, it replaces the phase's alpha: a duration of 2 begun at 10
    // gives 0.75 at 10.5. Zero is left out because the duration is the divisor.
    if (_forcedBlendOutTimeDuration > 0)
    {
        alpha = static_cast<float>((_forcedBlendOutTimeDuration + _forcedBlendOutStartTime - now) / _forcedBlendOutTimeDuration);
    }
    // The comparison is with the last alpha written, not the last one asked for, so a slow fade
    // still gets through once its small steps add up to 0.01.
    if (std::abs(alpha - _currentAlpha) < 0.01f || !_image)
    {
        return;
    }
    SColor color = _image->Color();
    color.a = CMath::Clamp01(alpha);
    _image->SetColor(color);
    _currentAlpha = alpha;
}

// Only records the fade; later updates carry it out, counting down from full alpha.
void CUiSheetParticle::SetForceBlendOutTime(float duration, double now)
{
    _forcedBlendOutTimeDuration = duration;
    _forcedBlendOutStartTime = now;
}

void CUiSheetParticle::SetSprite(std::shared_ptr<const CSprite> sprite, bool setNativeSize)
{
    // The sprite may be set before Init has looked up the image.
    if (!_image)
    {
        _image = Object().GetComponentInChildren<CUiImage>(true);
    }
    if (!_image)
    {
        return;
    }
    _image->SetSprite(std::move(sprite));
    if (setNativeSize)
    {
        _image->SetNativeSize();
    }
    // Forces new coordinates, as the new sprite may have another rectangle although the frame
    // number is the same.
    _currentColum = -1;
    UpdateUvs(0);
}

void CUiSheetParticle::UpdateUvs(float time)
{
    const CSprite* sprite = _image ? _image->ActiveSprite().get() : nullptr;
    if (_useAtlas)
    {
        vec4 uv = sprite ? sprite->Uv() : vec4(0, 0, 1, 1);
        _uvs = {vec2(uv.x, uv.y), vec2(uv.z, uv.y), vec2(uv.x, uv.w), vec2(uv.z, uv.w)};
    }
    else
    {
        // The sheet starts again at every whole second.
        float fraction = time - std::floor(time);
        // With 8 columns, 10 frames per second and an offset of 2, time 3.25 gives ceil(2.5) + 2 =
        // 5.
        int frame = (static_cast<int>(std::ceil(fraction * _fps)) + _randomOffset) % _columns;
        if (frame == _currentColum)
        {
            return;
        }
        _currentColum = frame;
        float cw = 1.0f / static_cast<float>(_columns);
        float rh = 1.0f / static_cast<float>(_rows);
        // Rows count from 1: row 1 of 4 spans 0 to 0.25.
        vec2 cell[4] = {{cw * frame, rh * (_rowToDisplay - 1)},
                        {cw * frame + cw, rh * (_rowToDisplay - 1)},
                        {cw * frame, rh * _rowToDisplay},
                        {cw * frame + cw, rh * _rowToDisplay}};
        // A sheet packed into an atlas page plays inside its own rectangle there.
        for (int i = 0; i < 4; ++i)
        {
            _uvs[i] = sprite ? sprite->UvAt(cell[i]) : cell[i];
        }
    }
    // Before BuildQuad there are no vertices, so the size test makes this a no-op.
    for (int i = 0; i < 4 && i < static_cast<int>(_quadMesh.Vertices.size()); ++i)
    {
        _quadMesh.Vertices[i].Uv = _uvs[i];
    }
    _meshDirty = true;
}

void CUiSheetParticle::UpdateMesh()
{
    if (!_image)
    {
        return;
    }
    // The image rebuilds its own geometry when its sprite or rectangle changes; the quad goes back over it then.
    if (!_meshDirty && _image->Version() == _appliedVersion)
    {
        return;
    }
    const CSprite* sprite = _image->ActiveSprite().get();
    // One section covers both triangles. It is rebuilt on each copy because the sprite, and with
    // it the texture, may have changed.
    _quadMesh.Sections = {SUiMeshSection{sprite ? sprite->Texture() : nullptr, 0, static_cast<std::uint32_t>(_quadMesh.Indices.size())}};
    // The canvas multiplies the mesh by the image's colour as it batches, so the vertices stay white.
    for (auto& vertex : _quadMesh.Vertices)
    {
        vertex.Color = SColor(1, 1, 1, 1);
    }
    _image->EditMesh() = _quadMesh;
    // Read after the edit, so that a version change caused by the edit itself is not taken for a
    // rebuild by the image.
    _appliedVersion = _image->Version();
    _meshDirty = false;
}

REGISTER_COMPONENT(CUiSheetParticle);

} // namespace OrvaneEngine
