/*
 * Takes both sets of colours once, when the object wakes, and afterwards only swaps them. Colours
 * given to the button later are therefore overwritten at the next ShowInterceptable call.
 */
#include "game/widgets/InactiveButtonHandler.h"

#include "engine/core/GameObject.h"
#include "game/foundation/ZylLogger.h"

engine::ColorBlock InactiveButtonHandler::greyed(const engine::ColorBlock& colors)
{
    engine::ColorBlock grey = colors;
    grey.normalColor = colors.disabledColor;
    grey.highlightedColor = colors.disabledColor;
    grey.selectedColor = colors.disabledColor;
    return grey;
}

void InactiveButtonHandler::awake()
{
    button = getComponent<engine::Button>();
    // Without a Button the error is logged here once, and later ShowInterceptable calls do
    // nothing.
    if (!button)
    {
        ZylLogger::Error("InactiveButtonHandler: no Button on " + gameObject().name());
        return;
    }
    orgColorBlock = button->colors();
    nonIntterceptableColorBlock = greyed(orgColorBlock);
}

void InactiveButtonHandler::ShowInterceptable(bool isInterceptable)
{
    if (engine::Button* b = button.get())
        b->setColors(isInterceptable ? orgColorBlock : nonIntterceptableColorBlock);
}
