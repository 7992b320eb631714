/*
 * Turns an Escape press into the close button's own click event, so the listeners bound to that
 * button do the closing.
 */
#include "game/widgets/BackKeyButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

void BackKeyButton::fixedUpdate()
{
    if (!engine::Input::getKeyDown(engine::Key::Escape))
        return;
    engine::Button* button = gameObject().getComponent<engine::Button>();
    if (!button || !button->interactable() || !gameObject().activeInHierarchy())
        return;
    // A screen lying underneath sees the same key press; this test keeps it open.
    if (gameObject().scene() != engine::Engine::current().scenes().activeScene())
        return;
    button->onClick.invoke();
}
