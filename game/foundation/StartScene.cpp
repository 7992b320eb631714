// The start scene "StartScene", first of the build: the intro picture with its music, the start
// button, the loading panel with one loading picture per business, the loading bar with its " %"
// label, and "Scripts" with the save system, which reads or creates the game save as the scene's
// objects wake, so the business to open is known before the controller's first frame.
#include "game/foundation/StartScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/BeginAnimation.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/ITrackingScenes.h"
#include "game/foundation/NotificationManager.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/StartSceneLayout.h"
#include "game/foundation/TextPlate.h"

#include <vector>

namespace
{
using engine::spriteFromPath;

BeginAnimation::LoadingBar buildLoadingBar(engine::GameObject& canvas)
{
    engine::Image& back =
        engine::UiFactory::createImage(canvas, "LoadingBar", StartSceneLayout::kBarPosition, StartSceneLayout::kBarSize,
                                       spriteFromPath("StartScene/LoadingBarBack"), engine::Color::rgba8(40, 30, 30));
    engine::Image& fill =
        engine::UiFactory::createImage(back.gameObject(), "Foreground", {0, 0}, StartSceneLayout::kBarSize, nullptr,
                                       engine::Color::rgba8(230, 180, 40));
    fill.setType(engine::Image::Type::Filled);
    fill.setFillMethod(engine::Image::FillMethod::Horizontal);
    fill.setFillAmount(0.f);
    // The figure lies on a plate of its own in the bar's middle: the fill passes under it, and the text
    // stays readable over the empty and the filled part alike.
    engine::Text& label =
        engine::UiFactory::createText(back.gameObject(), "Text", "0 %", {0, 0}, StartSceneLayout::kBarLabelSize, 48);
    TextPlate::put(label);
    back.gameObject().setActive(false);
    return {&back.gameObject(), &fill, &label};
}

void buildIntro(engine::GameObject& canvas, const BeginAnimation::LoadingBar& bar)
{
    engine::Image& intro = engine::UiFactory::createImage(canvas, "Intro", {0, 0}, StartSceneLayout::kDesignSize,
                                                          spriteFromPath("StartScene/Intro"));
    engine::GameObject& introObject = intro.gameObject();
    engine::GameObject& panel = engine::UiFactory::createStretched(introObject, "LoadingPanel").gameObject();
    for (const std::string& id : Service<IMapController>::get().GetSceneOrderList())
        engine::UiFactory::createImage(panel, id, {0, 0}, StartSceneLayout::kDesignSize,
                                       spriteFromPath("StartScene/Loading_" + id))
            .gameObject()
            .setActive(false);
    panel.setActive(false);
    engine::UiFactory::createButton(introObject, "StartButton", "Start", StartSceneLayout::kStartButtonPosition,
                                    StartSceneLayout::kStartButtonSize, spriteFromPath("StartScene/StartButton"));
    engine::UiFactory::createText(introObject, BeginAnimation::kUserIdLabel, "", StartSceneLayout::kUserIdPosition,
                                  StartSceneLayout::kUserIdSize, 32);
    bar.bar->setAsLastSibling();
    introObject.addComponent<BeginAnimation>(bar);
}

std::vector<StartScene::ScenePart>& sceneParts()
{
    static std::vector<StartScene::ScenePart> parts;
    return parts;
}

void buildStartScene(engine::Scene& scene)
{
    engine::GameObject& scripts = scene.createRoot(GameManager::kScriptsObject);
    scripts.addComponent<GameManager>();
    scripts.addComponent<SaveLoadManager>();
    scripts.addComponent<NotificationManager>();
    Service<ITrackingScenes>::get().scriptsBuilt(scripts);
    StartScene::buildPresentation(scene);
    for (const StartScene::ScenePart& part : sceneParts())
        part(scene);
}

engine::SceneRegistration registration(StartSceneLayout::kSceneName, &buildStartScene, 0);
} // namespace

void StartScene::addScenePart(ScenePart part)
{
    sceneParts().push_back(std::move(part));
}

void StartScene::buildPresentation(engine::Scene& scene)
{
    engine::GameObject& music = scene.createRoot("Music");
    engine::AudioSource& source = music.addComponent<engine::AudioSource>();
    auto clip = engine::AudioClip::load(StartSceneLayout::kMusicPath);
    if (clip->isSilent())
        clip = engine::AudioClip::silent(StartSceneLayout::kMusicPath, StartSceneLayout::kMusicSeconds);
    source.setClip(clip);

    engine::Canvas& canvas = engine::UiFactory::createCanvas(scene);
    BeginAnimation::LoadingBar bar = buildLoadingBar(canvas.gameObject());
    buildIntro(canvas.gameObject(), bar);
}
