#pragma once
// Every frame its image shows the sprite of its parent's image, with the parent's keep-aspect flag.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ImageFromParent : public engine::Component
{
public:
    engine::Ref<engine::Image> myImage;
    engine::Ref<engine::Image> parentImage;

protected:
    void awake() override;
    void update() override;
};
