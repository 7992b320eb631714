#pragma once
// A tappable button: a click (a tap released on it, or onClick.invoke() from code) calls its
// listeners when it is interactable. Listeners capture what they need:
//   int id = button.onClick.addListener([this, floor] { buy(floor); });  ...  button.onClick.removeListener(id);
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine
{

class Button : public Selectable
{
public:
    UiEvent<> onClick;

    bool handlesClick() const override { return true; }
    bool onPointerClick(const PointerEvent&) override;
};

} // namespace engine
