#pragma once
// Base of the interactive widgets: the interactable switch (also off under a canvas group that
// is not interactable), the state look (normal, highlighted, pressed, selected, disabled) on a
// target graphic by colour tint, and the press/hover/select bookkeeping. The look is refreshed
// when the state changes through input and each time the canvas is drawn.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/PointerHandler.h"

namespace engine
{

class Graphic;

class Selectable : public Component, public PointerHandler
{
public:
    enum class State
    {
        Normal,
        Highlighted,
        Pressed,
        Selected,
        Disabled
    };

    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    /// Interactable and not under a canvas group that forbids interaction.
    bool isInteractable() const;

    const ColorBlock& colors() const { return _colors; }
    void setColors(const ColorBlock& colors);
    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void setTargetGraphic(Graphic* graphic);

    State currentState() const;
    bool isPressed() const { return _pressed; }
    bool isSelected() const { return _selected; }
    void select();
    /// Cross-fades the target graphic to the current state's colour when the state changed.
    void refreshLook(bool instant = false);

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
    void onDeselect() override;

protected:
    void awake() override;
    void onEnable() override { refreshLook(true); }
    void onDisable() override;

private:
    Color stateColor(State state) const;

    bool _interactable = true;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    bool _pressed = false;
    bool _hovered = false;
    bool _selected = false;
    bool _lookApplied = false;
    State _shownState = State::Normal;
};

} // namespace engine
