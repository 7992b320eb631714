#pragma once
// The transfer station's display (object "TransferStation"): its "Image" and "Text" show while
// the station holds money, the text showing the amount.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TransferStationController : public engine::Component
{
public:
    engine::Ref<engine::GameObject> _imageTransform;
    engine::Ref<engine::GameObject> _textTransform;

protected:
    void start() override;
    void update() override;
};
