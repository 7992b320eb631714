// The scene "TutorialScene": the New-York checkpoint hints, one panel per checkpoint. Every Ok
// stores the next checkpoint; the pages of the map's demonstration (2-5) lead on without closing,
// the others close the scene, and the last one also opens the map of Chicago.
#include "engine/core/SceneManager.h"
#include "game/tutorials/TutorialSceneController.h"
#include "game/tutorials/TutorialScenePanels.h"

namespace
{
struct PanelText
{
    const char* title;
    const char* text;
};
constexpr PanelText kTexts[] = {
    {"A new business", "You have earned well. Open the map and look at the next business of New York."},
    {"The laundry", "A laundry washes more than clothes. Save up for it on the map."},
    {"The laundry is yours", "This one is on the house: the family shows you how a new business opens."},
    {"How it works", "Every business has its own floors, lift and car, and its own managers."},
    {"Your cash", "All businesses of a city share the city's cash."},
    {"Your income", "The more businesses you own, the faster the city's cash grows."},
    {"Not enough money", "Now earn the price of the laundry yourself, then buy it on the map."},
    {"Enough money", "You can afford the laundry now. Open the map and buy it."},
    {"The casino", "The casino is next. Keep levelling up your businesses."},
    {"The harbour", "The harbour brings in goods from all over the world. Save up for it."},
    {"Chicago", "New York is yours. Chicago is waiting: open its map."},
};

void buildTutorialScene(engine::Scene& scene)
{
    engine::GameObject& canvas = TutorialScenePanels::canvas(scene, TutorialSceneController::kCanvas);
    TutorialSceneController& controller = canvas.addComponent<TutorialSceneController>();
    const int last = static_cast<int>(TutorialSceneController::kPanels.size()) - 1;
    for (int i = 0; i <= last; ++i)
    {
        engine::Button& ok =
            TutorialScenePanels::panel(canvas, TutorialSceneController::kPanels[i], kTexts[i].title, kTexts[i].text);
        const bool paged =
            i >= TutorialSceneController::kFirstPagedCheckpoint && i <= TutorialSceneController::kLastPagedCheckpoint;
        ok.onClick.addListener(
            [&controller, paged, chicago = i == last]
            {
                controller.UpdateCheckpoint();
                if (chicago)
                {
                    controller.GoChicago();
                    controller.GoToMap(); // a full change: it closes this scene with the business
                }
                else if (!paged)
                    controller.CloseScene();
            });
    }
}

engine::SceneRegistration g_scene(TutorialSceneController::kSceneName, &buildTutorialScene);
} // namespace
