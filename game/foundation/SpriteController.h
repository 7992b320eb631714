#pragma once
// The frame animator of a building's figures (workers, doors, elevator, car, managers): finds the
// sprite sheets of one image by the name of the picture it shows, steps through the frames of the
// sheet for the direction of movement at most every 0.1 s of game time, turns the image round where
// only the other side's frames exist, drives an attached overlay image in step, and plays a sheet
// once forwards or backwards. A frame of the sheet base + appendix is named base + appendix + "_" +
// number; the sheet is the resource folder + base + appendix (or base + appendix without folder).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Vector.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Tintable;
} // namespace engine

class SpriteController
{
public:
    enum class Direction : int
    {
        Idle = 0,
        Left = -1,
        Right = 1,
        Custom = 2,
        /// No direction yet.
        Null = -999
    };
    using SpriteArray = std::vector<engine::SpriteRef>;
    using GetSceneElementPathDelegate =
        std::function<std::string(const std::string& tag, const std::string& subDir, const std::string& sceneId)>;

    static constexpr const char* IdleNameAppendix = "_Idle";
    static constexpr const char* RightHandedNameAppendix = "_RightHanded";
    static constexpr const char* LeftHandedNameAppendix = "_LeftHanded";
    static constexpr double kAnimationRate = 0.1;

    /// When set, gives the scene-specific graphics folders in place of the open scene's rule.
    static inline GetSceneElementPathDelegate GetSceneElementPathCaller;

    /// A controller for the image on `transform` when the picture it shows is a frame of a sheet
    /// ("Worker_RightHanded_3" has the base "Worker"); none otherwise.
    static std::unique_ptr<SpriteController> getSpriteControllerIfTransformContainsSpriteSheetElement(
        engine::GameObject& transform, const std::string& gameSceneManagerTag, const std::string& customSpriteExtension,
        bool ignoreLeftAndRight);
    /// The base name of a frame's picture name (a leading "Loaded" is dropped); none when the name
    /// is no frame of a known appendix.
    static std::optional<std::string> getSpriteBaseName(const std::string& pictureName,
                                                        const std::string& customNameAppendix);
    /// The picture getAssetPath(tag, subDir, sceneSpecific) + name.
    static engine::SpriteRef loadSpriteByName(const std::string& name, const std::string& tag,
                                              const std::string& subDir, bool sceneSpecific);
    /// The graphics folder with a trailing "/" (empty when there is none): scene-specific, the open
    /// business scene's folder of the tag; otherwise `subDir`.
    static std::string getAssetPath(const std::string& tag, const std::string& subDir, bool sceneSpecific);

    /// Loads the sheets of `baseName` from the graphics folder of `tag`; with `ignoreLeftAndRight`
    /// the image has no side sheets.
    SpriteController(engine::GameObject& transform, const std::string& tag, const std::string& baseName,
                     const std::string& customNameAppendix, bool ignoreLeftAndRight);

    /// An overlay image that shows the frames of base + appendix + `attachedSpriteExtension` in step.
    void attachImage(engine::GameObject* attachedImage, const std::string& attachedSpriteExtension);
    /// Steps to the next frame of the direction's sheet when more than 0.1 s of game time passed
    /// since the last step; `mirrorSprite` shows the picture mirrored.
    void Animate(Direction direction, bool mirrorSprite);
    /// Steps to the next frame now; without one (no sheet, empty sheet) the image keeps its picture.
    void NextSprite(Direction direction);
    /// Plays the current sheet once from the current frame: +1 forwards to its last frame, -1
    /// backwards to frame 0.
    void startOneShot(int direction) { oneShotDirection = direction; }

    /// The game seconds between two frames (0.1 unless changed).
    double getAnimationRate() const { return animationRate; }
    void setAnimationRate(double seconds) { animationRate = seconds; }
    size_t customSpriteCount() const { return CustomSprites.size(); }

    bool oneShotAnimationInProgress() const { return oneShotDirection != 0; }
    bool isInOneShotStartPosition() const { return ActSprite == 0; }
    bool hasCustomSprites() const { return !CustomSprites.empty(); }
    /// The image is turned round: its direction's frames are the other side's frames.
    bool isFlippedX() const { return FlipX; }
    int currentFrame() const { return ActSprite; }
    std::string getLastSpriteName(Direction direction) const;
    const std::string& getSpriteSheetBaseName() const { return spriteSheetBaseName; }
    std::string getCurrentSpriteName() const;
    std::string currentlyUsedAppendix() const;

private:
    struct Sheets
    {
        const SpriteArray* frames = nullptr;
        const SpriteArray* overlay = nullptr;
    };
    struct Frame
    {
        engine::SpriteRef sprite;
        engine::SpriteRef overlay;
    };

    static engine::Tintable* imageOf(const engine::Ref<engine::Component>& component);
    /// The Tintable of a kept image, cast once when it was taken; nullptr once the image is gone.
    static engine::Tintable* tintOf(const engine::Ref<engine::Component>& component, engine::Tintable* cast)
    {
        return component ? cast : nullptr;
    }
    static SpriteArray loadSprites(const std::string& spritePath, const std::string& spriteSheetName);
    SpriteArray loadSheet(const std::string& appendix) const
    {
        return loadSprites(spritePath, spriteSheetBaseName + appendix);
    }
    Sheets getSpritesFromDirection(Direction direction) const;
    std::optional<Frame> getSprite(Direction direction);
    void advanceFrame(int length);

    bool _mirrorSprite = false;
    double animationRate = kAnimationRate;
    std::string customNameAppendix;
    std::string attachedSpriteAppendix;
    engine::Ref<engine::Component> attachedImage;
    engine::Tintable* _attachedTint = nullptr;
    engine::Vec3 flippedScale{-1.f, 1.f, 1.f};
    engine::Vec3 unflippedScale{1.f, 1.f, 1.f};
    Direction flipXdirection = Direction::Idle;
    double lastTime = 0.0;
    Direction oldDirection = Direction::Null;
    int oneShotDirection = 0;
    std::string spriteSheetBaseName;
    engine::Ref<engine::GameObject> theTransform;
    engine::Ref<engine::Component> transformImage;
    engine::Tintable* _transformTint = nullptr;
    std::string spritePath;
    SpriteArray IdleSprites, RightHandedSprites, LeftHandedSprites, CustomSprites;
    SpriteArray AttachedIdleSprites, AttachedRightHandedSprites, AttachedLeftHandedSprites, AttachedCustomSprites;
    const SpriteArray* RefSprites = nullptr;
    const SpriteArray* attachedRefSprites = nullptr;
    bool FlipX = false;
    int ActSprite = 0;
};
