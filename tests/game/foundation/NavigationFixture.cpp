/*
 * Registers small scenes under fixed names at program start and steers an engine through them for
 * the navigation tests. The constructor opens a headless renderer, adds the input module, puts
 * recorders in place of the game's services and then loads the base scene, in that order. The
 * steps open, pressBack and tap each trigger one action and run the frames it needs, so that a
 * test can check loaded scenes and recorded calls straight after the call.
 */
#include "NavigationFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/UIManager.h"
#include "support/FrameLoop.h"

#include <stdexcept>

namespace navtest
{
namespace
{
using engine::UiFactory;

void buildScripts(engine::Scene& scene)
{
    engine::GameObject& scripts = scene.createRoot(GameManager::kScriptsObject);
    scripts.addComponent<GameManager>();
    scripts.addComponent<SceneChangeManager>();
}

void buildDialog(engine::Scene& scene)
{
    // The canvas takes the scene's name, so several scenes can share this builder and still have
    // distinct paths: NavTestShop gets "NavTestShopCanvas". dialogPath spells the same names and
    // must change with them.
    engine::Canvas& canvas = UiFactory::createCanvas(scene, scene.name() + "Canvas");
    engine::GameObject& safeArea = UiFactory::createStretched(canvas.gameObject(), "SafeAreaPanel").gameObject();
    engine::GameObject& panel = UiFactory::createStretched(safeArea, "Panel").gameObject();
    engine::Button& exit = UiFactory::createButton(panel, "ExitButton", "X", {400.f, 800.f}, {160.f, 160.f});
    panel.addComponent<TestPanel>().bindExitClick(exit);
}

void buildMenus(engine::Scene& scene)
{
    buildScripts(scene);
    engine::Canvas& canvas = UiFactory::createCanvas(scene, "MenuCanvas");
    UIManager& menus = scene.find(GameManager::kScriptsObject)->addComponent<UIManager>();
    std::vector<engine::GameObject*> roots;
    for (int i = 0; i < kMenuCount; ++i)
    {
        roots.push_back(&UiFactory::createStretched(canvas.gameObject(), "Menu" + std::to_string(i)).gameObject());
        // A menu's position in this list is the number that the buttons below hand to ChangeUI, so
        // the menus must be added in ascending order.
        menus.uiObjects.emplace_back(roots.back());
    }
    for (int i = 1; i < kMenuCount; ++i)
    {
        // For i = 1, 2, 3 the buttons stand at y = 100, -200 and -500. At 140 units high they stay
        // 160 apart, so a tap on one cannot land on its neighbour.
        engine::Button& to = UiFactory::createButton(*roots[0], "ToMenu" + std::to_string(i), "Menu",
                                                     {0.f, 400.f - 300.f * static_cast<float>(i)}, {400.f, 140.f});
        // The number is captured by value because the loop variable is gone by the time of a
        // click.
        to.onClick.addListener([&menus, i] { menus.ChangeUI(i); });
        engine::Button& back =
            UiFactory::createButton(*roots[static_cast<size_t>(i)], "Back", "Back", {0.f, -700.f}, {400.f, 140.f});
        back.onClick.addListener([&menus] { menus.ChangeUI(0); });
    }
    // Menu0 is left out and stays active, so it is the menu the scene starts with.
    for (int i = 1; i < kMenuCount; ++i)
        roots[static_cast<size_t>(i)]->setActive(false);
}

engine::SceneRegistration regBase(kBase, &buildScripts);
engine::SceneRegistration regMap(kMap, &buildScripts);
engine::SceneRegistration regSettings(kSettings, &buildDialog);
engine::SceneRegistration regShop(kShop, &buildDialog);
engine::SceneRegistration regQuests(kQuests, &buildDialog);
engine::SceneRegistration regChests(kChests, &buildDialog);
engine::SceneRegistration regMenus(kMenus, &buildMenus);
} // namespace

engine::Button* TestPanel::getExitButton()
{
    // Yields null both when the child is missing and when it carries no Button.
    engine::GameObject* exit = gameObject().findChild("ExitButton");
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

// With "NavTestShop" and "ExitButton" this gives
// "NavTestShopCanvas/SafeAreaPanel/Panel/ExitButton"; an empty second part gives the panel itself,
// without a trailing slash.
std::string dialogPath(const std::string& scene, const std::string& below)
{
    std::string path = scene + "Canvas/SafeAreaPanel/Panel";
    return below.empty() ? path : path + "/" + below;
}

NavigationFixture::NavigationFixture()
{
    engine::Log::setStderrEnabled(false);
    engine::RendererOptions render;
    render.mode = engine::RenderMode::Headless;
    if (!engine->addModule<engine::Renderer>(render).open())
        throw std::runtime_error("the headless renderer did not open");
    input = &engine->addModule<engine::InputModule>();
    // One object stands in for five services, so its single call list also shows the order of
    // calls between them. Installing comes before loadBase, so the scene's components start with
    // the recorders in place.
    Service<ISaveLoadManager>::install(neighbours);
    Service<IQuestManager>::install(neighbours);
    Service<IDailyQuestManager>::install(neighbours);
    Service<IPlayerProfileController>::install(neighbours);
    Service<IEventTrackingBase>::install(neighbours);
    Service<ISecurePlayerPrefs>::install(prefs);
    loadBase(kBase);
}

NavigationFixture::~NavigationFixture()
{
    // The stand-ins are installed in the engine: it goes first.
    engine.reset();
    engine::Log::setStderrEnabled(true);
}

void NavigationFixture::loadBase(const std::string& name)
{
    engine->scenes().loadScene(name);
    gameSeconds(0.6);
}

SceneChangeManager& NavigationFixture::scm()
{
    // A missing component ends the test with a clear message instead of a null reference.
    SceneChangeManager* found = SceneChangeManager::find();
    if (!found)
        throw std::runtime_error("no SceneChangeManager on Scripts");
    return *found;
}

void NavigationFixture::open(const std::string& name)
{
    Service<ISceneChangeManager>::get().LoadSceneAdditive(name);
    // An additive load is spread over several frames; returning earlier would let a test look at a
    // scene that is still loading.
    frames(engine::SceneManager::kPrepareFrames + 3);
}

void NavigationFixture::pressBack()
{
    input->pressKey(engine::Key::Escape);
    frames(3);
}

engine::TapResult NavigationFixture::tap(const std::string& path)
{
    engine::TapResult result = input->tap(path);
    frames(3);
    return result;
}

std::string NavigationFixture::activeScene() const
{
    engine::Scene* active = engine->scenes().activeScene();
    // With no active scene the answer is an empty string.
    return active ? active->name() : std::string();
}

} // namespace navtest
