#include "engine/ui/Button.h"

namespace engine
{

bool Button::onPointerClick(const PointerEvent&)
{
    if (!isActiveAndEnabled() || !isInteractable())
        return false;
    onClick.invoke();
    return true;
}

} // namespace engine
