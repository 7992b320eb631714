// The scene "TutorialSceneChicago": the Chicago checkpoint hints, one panel per business of the
// city after the first; each Ok stores the next checkpoint and closes the scene.
#include "engine/core/SceneManager.h"
#include "game/tutorials/TutorialSceneControllerChicago.h"
#include "game/tutorials/TutorialScenePanels.h"

namespace
{
constexpr const char* kTitles[] = {"The bar", "The betting office", "The laundry", "The union", "Las Vegas"};
constexpr const char* kTexts[] = {
    "Chicago rewards the bold. Save up for the bar on the map.",
    "A betting office never loses. It is the next business of Chicago.",
    "The laundry of Chicago is waiting for its new owner.",
    "The union runs the docks. Make it yours.",
    "Chicago is yours. Las Vegas is calling: keep growing.",
};

void buildChicagoScene(engine::Scene& scene)
{
    engine::GameObject& canvas = TutorialScenePanels::canvas(scene, TutorialSceneControllerChicago::kCanvas);
    TutorialSceneControllerChicago& controller = canvas.addComponent<TutorialSceneControllerChicago>();
    for (size_t i = 0; i < TutorialSceneControllerChicago::kPanels.size(); ++i)
        TutorialScenePanels::panel(canvas, TutorialSceneControllerChicago::kPanels[i], kTitles[i], kTexts[i])
            .onClick.addListener(
                [&controller]
                {
                    controller.UpdateCheckpoint();
                    controller.CloseScene();
                });
}

engine::SceneRegistration g_scene(TutorialSceneControllerChicago::kSceneName, &buildChicagoScene);
} // namespace
