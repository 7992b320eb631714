/*
 * Resolves both cameras at start, stacks its own on the main one if it is an overlay, and uses the
 * same two references to undo this on destruction.
 */
#include "game/interface/CameraStacker.h"

#include "engine/core/GameObject.h"

void CameraStacker::start()
{
    _camera = getComponent<engine::Camera>();
    if (engine::GameObject* main = engine::GameObject::find(kMainCameraName))
        _mainCamera = main->getComponent<engine::Camera>();
    _cameraData = _camera;
    _mainCameraData = _mainCamera;
    engine::Camera* own = _cameraData.get();
    engine::Camera* main = _mainCameraData.get();
    // The two differ unless this component sits on the main camera itself, which must not be
    // stacked on itself.
    if (own && main && own != main && own->renderType() == engine::Camera::RenderType::Overlay)
        main->addToStack(*own);
}

void CameraStacker::onDestroy()
{
    if (_mainCameraData && _cameraData)
        _mainCameraData->removeFromStack(*_cameraData);
}
