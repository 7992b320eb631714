#pragma once
// A value between minValue and maxValue (whole numbers optionally) set by pressing or dragging
// along its handle area, or from code. The fill rect grows from the start side to the value and
// the handle sits at it (both through their anchors). onValueChanged gets each new value.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine
{

class Slider : public Selectable
{
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom
    };

    UiEvent<float> onValueChanged;

    float value() const { return _value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float n);
    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    void setRange(float min, float max);
    bool wholeNumbers() const { return _wholeNumbers; }
    void setWholeNumbers(bool whole);
    Direction direction() const { return _direction; }
    void setDirection(Direction d);
    void setFillRect(RectTransform* fill);
    void setHandleRect(RectTransform* handle);

    void onPointerDown(const PointerEvent& e) override;
    bool handlesDrag() const override { return true; }
    void onDrag(const PointerEvent& e) override;

private:
    float clampValue(float v) const;
    void apply(float v, bool notify);
    void updateVisuals();
    void setFromPointer(Vec2 screen);
    bool vertical() const { return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom; }
    bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    float _min = 0.f;
    float _max = 1.f;
    float _value = 0.f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

} // namespace engine
