// The scene "TutorialExplanation": how the cash of a business flows, on a dimmed screen, with its
// close button.
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/tutorials/TutorialExplanationClosingScript.h"

namespace
{
// Adjacent literals join into one string, so each piece but the last ends in a space to keep the
// words apart at the seams.
constexpr const char* kExplanation =
    "Your workers earn cash into the buckets on their floors. The lift collects the buckets and carries "
    "the cash up, and the car takes it to the base, where you can spend it. Level up floors, lift and base "
    "to earn more, and hire managers to keep everything running while you are away.";

void buildExplanationScene(engine::Scene& scene)
{
    using engine::UiFactory;
    engine::GameObject& panel = DialogLayout::panel(scene, "TutorialExplanationCanvas", "ExplanationPanel");
    DialogLayout::darkText(panel, "Title", {0.f, 430.f}, {800.f, 120.f}, 64).setText("How it works");
    DialogLayout::darkText(panel, "Text", {0.f, 0.f}, {800.f, 640.f}, 44).setText(kExplanation);
    UiFactory::createButton(panel, TutorialExplanationClosingScript::kExitButtonName, "X", {400.f, 490.f},
                            {110.f, 110.f});
    // Added after the exit button, so the child that getExitButton looks up by name exists
    // whenever the script awakes.
    panel.addComponent<TutorialExplanationClosingScript>();
}

// A namespace-scope object: its constructor ties the scene name to the builder during static
// initialisation, which is why no direct call of the builder appears.
engine::SceneRegistration g_scene(TutorialExplanationClosingScript::kSceneName, &buildExplanationScene);
} // namespace
