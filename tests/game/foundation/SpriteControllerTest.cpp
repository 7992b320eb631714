/*
 * Tests the sprite-sheet animation of SpriteController through what an image ends up showing. A
 * test registers sheets of numbered frames, creates an object with a picture, and gets a
 * controller whose base name is taken from that picture's name. Each step then picks a sheet by
 * direction, moves the frame on and sets the sprite, turning the object through its x scale where
 * needed. Sheets must be registered before the controller is asked to use them, and the fixture
 * removes them again because the registry is shared. Further tests cover the time limit on steps,
 * overlays, absent frames and the folder that sheets are taken from.
 */
#include "game/foundation/SpriteController.h"
#include "engine/anim/SpriteSheets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Tintable.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/Service.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Direction = SpriteController::Direction;

/// An image: shows one sprite.
class Picture : public engine::Component, public engine::Tintable
{
public:
    engine::Color color() const override { return _color; }
    void setColor(engine::Color color) override { _color = color; }
    void setSprite(engine::SpriteRef sprite) override { _sprite = std::move(sprite); }
    engine::SpriteRef sprite() const override { return _sprite; }
    // Empty when no sprite is set, so a test can compare names without checking for null first.
    std::string name() const { return _sprite ? _sprite->name : std::string{}; }

private:
    engine::Color _color;
    engine::SpriteRef _sprite;
};

// Stands in for the scene's folder lookup. The tag and sub-folder are appended where they are not
// empty: FloorWorker alone gives SceneElements_T1/FloorWorker, with no slash at the end.
class GraphicsFolders : public IGameSceneManager
{
public:
    std::string GetSceneElementPath(const std::string& tag, const std::string& subDir,
                                    const std::string&) const override
    {
        std::string folder = tag.empty() ? "SceneElements_T1" : "SceneElements_T1/" + tag;
        return subDir.empty() ? folder : folder + "/" + subDir;
    }
};

class SpriteControllerTest : public testsupport::EngineFixture
{
protected:
    // The sheet registry and the path callback are static, so anything left here would reach the
    // next test. A path may be listed twice or be unregistered already, and removing it again must
    // do no harm.
    ~SpriteControllerTest() override
    {
        for (const std::string& path : _sheets)
            engine::SpriteSheets::unregisterSheet(path);
        SpriteController::GetSceneElementPathCaller = nullptr;
    }

    /// Registers the frames path_0 .. path_(count-1) as the sheet `path`.
    void sheet(const std::string& path, int count)
    {
        // Frames are named after the last part of the path. A sheet in a folder and one outside it
        // can therefore carry the same frame names, which the folder test relies on.
        const size_t slash = path.rfind('/');
        engine::SpriteSheets::registerFrames(path, slash == std::string::npos ? path : path.substr(slash + 1), count);
        _sheets.push_back(path);
    }
    /// An object showing the picture `shown`.
    Picture& image(const std::string& objectName, const std::string& shown)
    {
        engine::GameObject& object = engine->scenes().keptScene().createRoot(objectName);
        Picture& picture = object.addComponent<Picture>();
        picture.setSprite(engine::spriteFromPath(shown));
        return picture;
    }
    // Gives null when the picture's name does not lead to a base name. The caller owns the
    // controller.
    std::unique_ptr<SpriteController> controllerFor(Picture& picture, const std::string& custom = {},
                                                    bool ignoreLeftAndRight = false)
    {
        return SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(
            picture.gameObject(), "FloorWorker", custom, ignoreLeftAndRight);
    }

private:
    std::vector<std::string> _sheets;
};

// One call of NextSprite. With oneShot at 0 no single run is started, though one begun by an
// earlier step goes on.
struct Step
{
    Direction direction;
    /// Started before this step: +1 or -1.
    int oneShot = 0;
};

// steps and shown must have the same length, since every step adds one text to the compared list.
struct FrameCase
{
    const char* name;
    // When false, W_LeftHanded is not registered, and Left has to make do with the right-handed
    // frames.
    bool leftHandedFrames;
    std::vector<Step> steps;
    /// After each step: the frame shown, " turned" while the image is turned round, " run" while a
    /// single run plays.
    std::vector<std::string> shown;
};

std::vector<Step> repeat(Direction direction, int times)
{
    return std::vector<Step>(static_cast<size_t>(times), Step{direction});
}

// Joins the lists in argument order: the comma fold runs from left to right. This lets a case put
// a single-run step between plain repeats.
template <class... Lists> std::vector<Step> join(Lists... lists)
{
    std::vector<Step> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

TEST_F(SpriteControllerTest, FrameSequences)
{
    const Direction R = Direction::Right, L = Direction::Left, I = Direction::Idle, C = Direction::Custom;
    // A step moves the frame on before showing it, so a fresh six-frame sheet gives 1, 2, 3, 4, 5,
    // 0. Changing to another sheet starts from 0 again, so its first picture is frame 1; the
    // two-frame Idle sheet then wraps to 0. A single run counts as finished in the step that shows
    // its last frame: forward, " run" stands on 1 to 4 but not on 5; backward from 5, it stands on
    // 4 to 1 but not on 0. After that the normal forward loop resumes.
    const FrameCase cases[] = {
        {"a six-frame sheet from a standing start loops from frame 1",
         true,
         repeat(R, 8),
         {"W_RightHanded_1", "W_RightHanded_2", "W_RightHanded_3", "W_RightHanded_4", "W_RightHanded_5",
          "W_RightHanded_0", "W_RightHanded_1", "W_RightHanded_2"}},
        {"each side has its own frames",
         true,
         {{R}, {L}, {L}, {I}},
         {"W_RightHanded_1", "W_LeftHanded_1", "W_LeftHanded_2", "W_Idle_1"}},
        {"only right-handed frames: Left turns them round, and Idle after Left stays turned",
         false,
         {{L}, {L}, {I}, {I}, {R}, {I}},
         {"W_RightHanded_1 turned", "W_RightHanded_2 turned", "W_Idle_1 turned", "W_Idle_0 turned", "W_RightHanded_1",
          "W_Idle_1"}},
        {"Custom without custom frames takes the only side sheet",
         false,
         {{C}, {C}},
         {"W_RightHanded_1", "W_RightHanded_2"}},
        {"a forward single run from frame 0 ends at the last frame",
         true,
         join(std::vector<Step>{{R, +1}}, repeat(R, 5)),
         {"W_RightHanded_1 run", "W_RightHanded_2 run", "W_RightHanded_3 run", "W_RightHanded_4 run", "W_RightHanded_5",
          "W_RightHanded_0"}},
        {"a backward single run from frame 5 ends at frame 0",
         true,
         join(repeat(R, 5), std::vector<Step>{{R, -1}}, repeat(R, 5)),
         {"W_RightHanded_1", "W_RightHanded_2", "W_RightHanded_3", "W_RightHanded_4", "W_RightHanded_5",
          "W_RightHanded_4 run", "W_RightHanded_3 run", "W_RightHanded_2 run", "W_RightHanded_1 run", "W_RightHanded_0",
          "W_RightHanded_1"}},
    };
    for (const FrameCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        sheet("W_Idle", 2);
        sheet("W_RightHanded", 6);
        if (c.leftHandedFrames)
            sheet("W_LeftHanded", 4);
        Picture& picture = image(c.name, "W_Idle_0");
        auto controller = controllerFor(picture);
        ASSERT_NE(controller, nullptr);

        std::vector<std::string> shown;
        for (const Step& step : c.steps)
        {
            // Started before NextSprite, so that this step already shows the first frame of the
            // run.
            if (step.oneShot)
                controller->startOneShot(step.oneShot);
            controller->NextSprite(step.direction);
            // Read from the transform and then compared with the controller's own answer, so the
            // two cannot drift apart unnoticed.
            const bool turned = picture.transform().localScale().x < 0.f;
            EXPECT_EQ(turned, controller->isFlippedX());
            shown.push_back(picture.name() + (turned ? " turned" : "") +
                            (controller->oneShotAnimationInProgress() ? " run" : ""));
        }
        EXPECT_THAT(shown, ElementsAreArray(c.shown));
        // The sheet outlives the loop body. Left registered, it would give left-handed frames to
        // the next case that is meant to have none.
        engine::SpriteSheets::unregisterSheet("W_LeftHanded");
    }
}

TEST_F(SpriteControllerTest, AnimateStepsAtMostEveryTenthOfAGameSecond)
{
    sheet("W_Idle", 1);
    sheet("W_RightHanded", 6);
    sheet("W_LeftHanded", 6);
    Picture& picture = image("Worker", "W_Idle_0");
    auto controller = controllerFor(picture);
    ASSERT_NE(controller, nullptr);

    std::vector<int> frames;
    auto animate = [&](bool mirror)
    {
        // The frame is recorded after every call, so a call that came too early shows up as a
        // repeated number.
        controller->Animate(Direction::Right, mirror);
        frames.push_back(controller->currentFrame());
    };
    // 0.12 s have passed, so the first call steps to frame 1, and the second comes in the same
    // instant and does nothing. After another 0.05 s it is still too early; 0.07 s more makes 0.12
    // s since the last step, which gives frame 2.
    gameSeconds(0.12);
    animate(false);
    animate(false);
    gameSeconds(0.05);
    animate(false);
    gameSeconds(0.07);
    animate(true);
    EXPECT_THAT(frames, ElementsAre(1, 1, 1, 2));
    EXPECT_EQ(picture.name(), "W_RightHanded_2");
    EXPECT_EQ(picture.transform().localScale().x, -1.f) << "the mirror wish shows";

    engine->time().timeScale = 4.0;
    const int before = controller->currentFrame();
    // 0.1 real seconds at scale 4 are 0.4 game seconds, four times the interval. The surplus is
    // not caught up: one call moves one frame.
    engine->runRealSeconds(0.1);
    animate(false);
    EXPECT_EQ(controller->currentFrame(), before + 1) << "game time runs four times faster, one step per call";
}

TEST_F(SpriteControllerTest, TheBaseNameComesFromAFramesPictureName)
{
    struct Case
    {
        const char* picture;
        const char* custom;
        // Empty when the name does not end in a known marker, an underscore and digits.
        std::optional<std::string> base;
    };
    // Only the last marker is removed, so Lift_Idle_LeftHanded_2 keeps its _Idle. A leading
    // "Loaded" is dropped. _Drive counts as a marker only when it is passed as the custom one, and
    // a number such as 3a spoils the match.
    const Case cases[] = {
        {"Worker_RightHanded_3", "", "Worker"},
        {"Worker_Idle_0", "", "Worker"},
        {"LoadedWorker_LeftHanded_12", "", "Worker"},
        {"Lift_Idle_LeftHanded_2", "", "Lift_Idle"},
        {"Car_Drive_2", "_Drive", "Car"},
        {"Car_Drive_2", "", std::nullopt},
        {"Door_7", "", std::nullopt},
        {"Worker_Idle", "", std::nullopt},
        {"Worker_Idle_", "", std::nullopt},
        {"Worker_Idle_3a", "", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(SpriteController::getSpriteBaseName(c.picture, c.custom), c.base);
    }
    // A name without a base gives no controller at all, and neither does an object without an
    // image, so callers have to expect null.
    EXPECT_EQ(controllerFor(image("Door", "Door_7")), nullptr);
    engine::GameObject& bare = engine->scenes().keptScene().createRoot("NoImage");
    EXPECT_EQ(SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(bare, "", "", false), nullptr);
}

TEST_F(SpriteControllerTest, AnOverlayFollowsTheFramesAndAShorterOneIsReported)
{
    // An overlay's sheet is found by adding its suffix to the name of the body's sheet: W_Idle
    // with _Shirt gives W_Idle_Shirt.
    sheet("W_Idle", 3);
    sheet("W_Idle_Shirt", 3);
    sheet("W_RightHanded", 4);
    sheet("W_RightHanded_Shirt", 2);
    Picture& picture = image("Worker", "W_Idle_0");
    Picture& shirt = image("Shirt", "W_Idle_Shirt_0");
    auto controller = controllerFor(picture);
    ASSERT_NE(controller, nullptr);
    controller->attachImage(&shirt.gameObject(), "_Shirt");

    controller->NextSprite(Direction::Idle);
    controller->NextSprite(Direction::Idle);
    EXPECT_EQ(picture.name(), "W_Idle_2");
    EXPECT_EQ(shirt.name(), "W_Idle_Shirt_2");

    log.clear();
    // The overlay does have a frame 1, but its sheet holds 2 frames against the body's 4. The
    // differing sizes are enough to leave it on its old picture, while the body still moves on.
    controller->NextSprite(Direction::Right);
    EXPECT_EQ(picture.name(), "W_RightHanded_1");
    EXPECT_EQ(shirt.name(), "W_Idle_Shirt_2") << "a shorter overlay sheet gives no overlay frame";
    EXPECT_TRUE(log.contains(">>>>>>>>>>>>>>>>>> attached sprites W_RightHanded_Shirt_0 have size 2 Sprite "
                             "W_RightHanded_0 have size 4",
                             engine::LogLevel::Error));
}

TEST_F(SpriteControllerTest, WithoutFramesTheImageKeepsItsPicture)
{
    sheet("W_Idle", 2);
    Picture& picture = image("Worker", "W_Idle_0");
    // The _Wave sheet does not exist, yet a controller is made, because the picture's _Idle marker
    // is enough to find the base name W.
    auto controller = controllerFor(picture, "_Wave");
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->hasCustomSprites());

    controller->NextSprite(Direction::Right);
    EXPECT_EQ(picture.name(), "W_Idle_0") << "no side sheet: no frame";
    // Custom falls back on a side sheet when it has no frames of its own; here there is none
    // either, so the picture stays and the error names index 0 and length 0.
    controller->NextSprite(Direction::Custom);
    EXPECT_EQ(picture.name(), "W_Idle_0");
    EXPECT_TRUE(log.contains("ActSprite 0 >= RefSprites.Length 0 direction:Custom spriteSheetBaseName:W "
                             "customNameAppendix:_Wave",
                             engine::LogLevel::Error));
}

TEST_F(SpriteControllerTest, SheetsAndPicturesComeFromTheScenesGraphicsFolder)
{
    GraphicsFolders folders;
    Service<IGameSceneManager>::install(folders);
    // With true the scene's folder is used and a slash is added. With false just the sub-folder
    // counts, and an empty one gives an empty path, not a lone slash.
    EXPECT_EQ(SpriteController::getAssetPath("FloorWorker", "", true), "SceneElements_T1/FloorWorker/");
    EXPECT_EQ(SpriteController::getAssetPath("FloorWorker", "Icons", false), "Icons/");
    EXPECT_EQ(SpriteController::getAssetPath("FloorWorker", "", false), "");
    // When set, the callback takes precedence over the installed service.
    SpriteController::GetSceneElementPathCaller = [](const std::string& tag, const std::string&, const std::string&)
    { return "Elsewhere/" + tag; };
    EXPECT_EQ(SpriteController::getAssetPath("Door", "", true), "Elsewhere/Door/");
    // Cleared so that the paths below come from the service again; the sheets are registered under
    // its folder, not under Elsewhere.
    SpriteController::GetSceneElementPathCaller = nullptr;

    // The folder's sheet wins over one of the same name outside it; a missing one is taken from outside.
    sheet("SceneElements_T1/FloorWorker/W_Idle", 3);
    // The different lengths show which sheet was used: two steps reach W_Idle_2 in the folder's
    // three frames, but would wrap to W_Idle_0 in these two.
    sheet("W_Idle", 2);
    sheet("W_RightHanded", 2);
    Picture& picture = image("Worker", "W_Idle_0");
    auto controller = controllerFor(picture);
    ASSERT_NE(controller, nullptr);
    controller->NextSprite(Direction::Idle);
    controller->NextSprite(Direction::Idle);
    EXPECT_EQ(picture.name(), "W_Idle_2");
    EXPECT_EQ(controller->getLastSpriteName(Direction::Right), "W_RightHanded_1");

    sheet("SceneElements_T1/FloorWorker/W_profile", 1);
    // Asked for by sheet name without a frame number, which gives the sheet's first frame.
    engine::SpriteRef profile = SpriteController::loadSpriteByName("W_profile", "FloorWorker", "", true);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->name, "W_profile_0");
    Service<IGameSceneManager>::uninstall(folders);
}

} // namespace
