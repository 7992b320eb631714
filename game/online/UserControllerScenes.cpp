/*
 * Connects the online UserController to the start scene and the map through IUserControllerScenes.
 * Two namespace-scope objects register a provider for that interface and a template that sets the
 * controller's Scene to "loading". The start scene only lends its label to a controller that is
 * kept by name, while the map gets a controller of its own, wired to its panel and buttons.
 */
#include "game/online/UserControllerScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/PersistentObject.h"
#include "game/foundation/Service.h"
#include "game/online/UserController.h"

namespace
{
IUserControllerScenes& makeScenes(IUserControllerScenes&)
{
    static UserControllerScenes scenes;
    return scenes;
}
const Service<IUserControllerScenes>::Provider g_provider(&makeScenes);

engine::TemplateRegistration g_template(UserController::kTemplatePath, [](engine::GameObject& root)
                                        { root.addComponent<UserController>().Scene = UserController::kLoadingScene; });

// A missing child and a child without a Text both give nullptr.
engine::Text* labelOf(engine::GameObject& panel, const char* name)
{
    engine::GameObject* child = panel.findChild(name);
    return child ? child->getComponent<engine::Text>() : nullptr;
}

// Does nothing when the object is null or carries no Button. The handler captures a Ref and tests
// it at each click, so it makes no call once the Ref is empty.
void bind(engine::GameObject* object, engine::Ref<UserController> controller, void (UserController::*action)())
{
    if (engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr)
        button->onClick.addListener(
            [controller, action]
            {
                if (UserController* c = controller.get())
                    (c->*action)();
            });
}
} // namespace

// The start scene's controller is kept across the business load, so that its report and the play
// time of the whole run are not cut when the start scene goes.
void UserControllerScenes::startSceneStarted(engine::Text* label)
{
    // The object is looked up by name before one is made. A null label leaves the kept
    // controller's present label in place.
    engine::GameObject* kept = findOrMakePersistentObject(UserController::kObjectName, UserController::kTemplatePath);
    UserController* controller = kept ? kept->getComponent<UserController>() : nullptr;
    if (controller && label)
        controller->label_userid = label;
}

void UserControllerScenes::mapSceneBuilt(engine::GameObject& scripts, engine::GameObject& infoButton,
                                         engine::GameObject& infoPanel)
{
    UserController& controller = scripts.addComponent<UserController>();
    controller.Scene = UserController::kMapScene;
    controller.label_userid = labelOf(infoPanel, "UserId");
    controller.label_secret = labelOf(infoPanel, "Secret");
    controller.InfoPanel = &infoPanel;
    const engine::Ref<UserController> ref(&controller);
    bind(&infoButton, ref, &UserController::openInfoPanel);
    bind(infoPanel.findChild("CloseButton"), ref, &UserController::closeInfoPanel);
}
