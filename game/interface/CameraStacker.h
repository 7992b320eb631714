#pragma once
// Puts its own camera, when it is an overlay camera, into the stack of the camera on "Main Camera"
// at start, and takes it out again when its object is destroyed. The render data of both cameras is
// the Camera itself on this engine.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class CameraStacker : public engine::Component
{
public:
    static constexpr const char* kMainCameraName = "Main Camera";

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Camera> _cameraData;
    engine::Ref<engine::Camera> _mainCameraData;

protected:
    void start() override;
    void onDestroy() override;
};
