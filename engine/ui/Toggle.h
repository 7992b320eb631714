#pragma once
// An on/off switch: a click flips it (when interactable) and calls onValueChanged with the new
// state; its check graphic shows only while it is on. In a ToggleGroup, turning one on turns the
// others off, and the last one on cannot be turned off unless the group allows it.
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine
{

class Toggle : public Selectable
{
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return _graphic.get(); }
    void setGraphic(Graphic* checkmark);
    ToggleGroup* group() const { return _group.get(); }
    void setGroup(ToggleGroup* group);

    bool handlesClick() const override { return true; }
    bool onPointerClick(const PointerEvent&) override;

private:
    void apply(bool on, bool notify);
    void showCheck();

    bool _isOn = true;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

} // namespace engine
