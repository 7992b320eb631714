// The tutorials' parts of the crafting and poster screens: over each screen's "SafeAreaPanel" an
// object holding the tutorial's intro panel (with its "NextButton") and its step texts, and on the
// crafting screen the how-to panel for a player who has not opened a card set yet. Step texts that
// only point the way let taps through to the screen; boxes with a button take the taps they get.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/collection/CraftCardSceneManager.h"
#include "game/collection/PosterSceneController.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScreenParts.h"
#include "game/tutorials/CardCraftingTutorial.h"
#include "game/tutorials/PosterSceneTutorial.h"

namespace
{
using engine::UiFactory;
using Hints = TutorialHints;
constexpr engine::Vec2 kPanelPlace{0.f, 100.f};
constexpr engine::Vec2 kPanelSize{940.f, 640.f};
constexpr engine::Vec2 kLineSize{1040.f, 130.f};
constexpr float kTopLine = 890.f;
constexpr float kBottomLine = -885.f;

/// The tutorial's object `T::kObjectName` over the screen's safe area, with the component and its
/// intro panel (`intro1` inside it).
template <class T> T& addTutorial(engine::GameObject& safeArea, const std::string& intro)
{
    engine::GameObject& object = UiFactory::createStretched(safeArea, T::kObjectName).gameObject();
    T& tutorial = object.addComponent<T>();
    engine::GameObject& panel = Hints::textBox(object, "TutorialPanel", intro, kPanelPlace, kPanelSize, true, "intro1");
    Hints::buttonIn(panel, Hints::kNextButton, "Next");
    tutorial.TutorialPanel = &panel;
    tutorial.intro1 = panel.findChild("intro1");
    return tutorial;
}

engine::GameObject& safeAreaOf(engine::Scene& scene, const char* canvas)
{
    return *scene.find(canvas)->findChild(SceneChangeManager::kSafeAreaPanel);
}

engine::GameObject& line(engine::GameObject& parent, const char* name, const char* text, float y)
{
    return Hints::textBox(parent, name, text, {0.f, y}, kLineSize, false);
}

void addCraftingTutorial(engine::Scene& scene)
{
    CardCraftingTutorial& tutorial = addTutorial<CardCraftingTutorial>(
        safeAreaOf(scene, CraftCardSceneManager::kCanvas),
        "Craft poster elements: fill the four slots with poster cards of the types shown and tap Craft.");
    engine::GameObject& object = tutorial.gameObject();
    tutorial.tut1 = &line(object, "tut1", "Fill all four slots, then tap Craft", kBottomLine);
    engine::GameObject& done =
        Hints::textBox(object, "tut2", "Well done! Activate your element on the poster wall: tap Posters.", kPanelPlace,
                       kPanelSize, true);
    Hints::buttonIn(done, Hints::kNextButton, "OK");
    tutorial.tut2 = &done;
    engine::GameObject& howTo =
        Hints::textBox(object, "howToPanel", "Open a poster card set first: quests and the shop give card sets.",
                       kPanelPlace, kPanelSize, true);
    Hints::buttonIn(howTo, "CloseButton", "OK");
    tutorial.howToPanel = &howTo;
}

void addPosterTutorial(engine::Scene& scene)
{
    engine::GameObject& safeArea = safeAreaOf(scene, PosterSceneController::kCanvas);
    PosterSceneTutorial& tutorial = addTutorial<PosterSceneTutorial>(
        safeArea, "Your poster wall: activate one crafted element of each type for its bonus.");
    engine::GameObject& object = tutorial.gameObject();
    tutorial.tut1 = &line(object, "tut1", "Tap a slot to see your elements", kTopLine);
    tutorial.tut2 = &line(object, "tut2", "Choose an element and tap Select", kTopLine);
    tutorial.tut3 = &line(object, "tut3", "Tap i to see what your posters give", kBottomLine);
    tutorial.availableObjectsPanel = safeArea.findChild(PosterSceneController::kAvailableObjectsPanel);
    tutorial.informationPanel = safeArea.findChild(PosterSceneController::kInformationPanel);
}

const bool g_registered = []
{
    ScreenParts::add(CraftCardSceneManager::kSceneName, &addCraftingTutorial);
    ScreenParts::add(PosterSceneController::kSceneName, &addPosterTutorial);
    return true;
}();
} // namespace
