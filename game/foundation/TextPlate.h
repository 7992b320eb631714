#pragma once
// A text laid on a dark plate of its own and drawn white, so that it reads whatever the art behind
// it shows (an icon, the sky, a painted bar): the plate is the text's rectangle, drawn just before it,
// and only while the text shows and has something to say (an empty or hidden label leaves no dark strip).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TextPlate : public engine::Component
{
public:
    /// Night blue, at an opacity that keeps a hint of the picture below.
    static constexpr engine::Color kPlateColor{0.05f, 0.07f, 0.16f, 0.82f};
    static constexpr engine::Color kTextColor{1.f, 1.f, 1.f, 1.f};

    /// Puts the plate "<text's name>Plate" behind `text` and draws the text white; the plate takes no taps.
    static engine::Image& put(engine::Text& text);

protected:
    /// Before the frame is laid out and drawn: the plate shows exactly while its text is drawn and not empty.
    void lateUpdate() override;

private:
    void follow();

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _plate;
};
