#pragma once
// Zooms the main camera by the screen's shape, so every phone sees the same width of
// the field: the orthographic size is the coefficient divided by the aspect (width /
// height), times the mode's multiplier. The campaign map divides once more by the
// aspect on narrow screens, where it would otherwise show too little of the map.
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

class CameraSizeController : public engine::Component {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_COEFFICIENT = 11.0f;
    // Below this aspect the map's size divides by the aspect twice.
    static constexpr float MAP_NARROW_ASPECT = 1.7f;

    explicit CameraSizeController(engine::Camera& camera) : _camera(camera) {}

    float orthographicCoefficient = DEFAULT_ORTHOGRAPHIC_COEFFICIENT;  // may be set in the scene

    void SizeNormalizer(float scaleMultiplier);
    void SizeNormalizerMap();

    engine::Camera& Camera() const { return _camera; }
    // The camera's width / height; 1 while it has no viewport.
    float Aspect() const;

    // The camera-size component on the scene object that stands for the main camera
    // (named MAIN_CAMERA_OBJECT); one is made there when the scene has none.
    static constexpr const char* MAIN_CAMERA_OBJECT = "Main Camera";
    static CameraSizeController* OnMainCamera(engine::Scene& scene, engine::Camera& camera);

private:
    engine::Camera& _camera;
};
