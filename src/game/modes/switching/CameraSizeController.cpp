/*
 * Sets the main camera's orthographic size from the viewport's aspect, and finds or creates the
 * single component that does so. Sizes are computed only when asked for, not when the viewport
 * changes.
 */
#include "game/modes/switching/CameraSizeController.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

float CameraSizeController::Aspect() const {
    if (_camera.ViewportWidth() <= 0 || _camera.ViewportHeight() <= 0) return 1.0f;
    return _camera.Aspect();
}

void CameraSizeController::SizeNormalizer(float scaleMultiplier) {
    _camera.orthographicSize = orthographicCoefficient / Aspect() * scaleMultiplier;
}

// With the default coefficient, aspect 1.5 gives 11 / 2.25, about 4.9, while aspect 2 takes the
// single division and gives 5.5.
void CameraSizeController::SizeNormalizerMap() {
    const float aspect = Aspect();
    _camera.orthographicSize =
        aspect < MAP_NARROW_ASPECT ? orthographicCoefficient / (aspect * aspect) : orthographicCoefficient / aspect;
}

CameraSizeController* CameraSizeController::OnMainCamera(engine::Scene& scene, engine::Camera& camera) {
    engine::GameObject* object = scene.Find(MAIN_CAMERA_OBJECT);
    if (!object) object = scene.CreateObject(MAIN_CAMERA_OBJECT);
    if (CameraSizeController* existing = object->GetComponent<CameraSizeController>()) return existing;
    return object->AddComponent<CameraSizeController>(camera);
}
