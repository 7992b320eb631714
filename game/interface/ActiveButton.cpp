/*
 * Marks the chosen stage by recolouring the images of all three buttons on every call, so no
 * earlier choice has to be remembered.
 */
#include "game/interface/ActiveButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/Service.h"

void ActiveButton::callShop()
{
    Service<ISceneChangeManager>::get().LoadSceneAdditive(kShopScene);
}

void ActiveButton::highlight(engine::Button* chosen)
{
    // A missing button or image is skipped; a null chosen dims every button present.
    for (engine::Button* button : {FloorButton.get(), ElevatorButton.get(), BaseButton.get()})
        if (engine::Image* image = button ? button->gameObject().getComponent<engine::Image>() : nullptr)
            image->setColor(button == chosen ? color1 : color);
}
