/*
 * Plays frame animations on the image of a game object, with a sheet of frames for each direction
 * and an optional second image overlaid in step. The constructor loads the sheets from a base name
 * plus an appendix; attachImage may later add the overlay sheets. Animate limits the rate and
 * calls NextSprite, which takes a frame from getSprite and puts it on the images. getSprite
 * selects the sheet and the flip only when the direction changes, and advanceFrame moves the frame
 * index that lasts between calls.
 */
#include "game/foundation/SpriteController.h"

#include "engine/anim/SpriteSheets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tintable.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <algorithm>
#include <cctype>

namespace
{
constexpr const char* kLoadedPrefix = "Loaded";

const char* directionName(SpriteController::Direction direction)
{
    switch (direction)
    {
    case SpriteController::Direction::Idle:
        return "Idle";
    case SpriteController::Direction::Left:
        return "Left";
    case SpriteController::Direction::Right:
        return "Right";
    case SpriteController::Direction::Custom:
        return "Custom";
    case SpriteController::Direction::Null:
        return "Null";
    }
    return "?";
}

/// The component of the object that shows a picture (its image), or none.
engine::Component* imageComponentOf(engine::GameObject* object)
{
    if (!object)
        return nullptr;
    // Tintable is an interface beside Component, so this is a cast across the class hierarchy;
    // callers keep a reference to the component and imageOf casts back.
    return dynamic_cast<engine::Component*>(object->getComponent<engine::Tintable>());
}

/// What comes before "_" + frame number at the end of a frame's name ("^(.*)_([0-9]+)$"); none
/// when the name does not end so.
std::optional<std::string> frameStem(const std::string& name)
{
    // Searching from the end matches the greedy pattern: "a_b_07" gives "a_b", while "a_" and
    // "a_b" give none.
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos || underscore + 1 == name.size())
        return std::nullopt;
    // The cast is needed because isdigit is undefined for negative char values, which bytes of
    // non-ASCII names can have.
    for (size_t i = underscore + 1; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return std::nullopt;
    return name.substr(0, underscore);
}

std::string firstName(const SpriteController::SpriteArray& sprites)
{
    return !sprites.empty() && sprites.front() ? sprites.front()->name : std::string{};
}
} // namespace

std::unique_ptr<SpriteController> SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(
    engine::GameObject& transform, const std::string& gameSceneManagerTag, const std::string& customSpriteExtension,
    bool ignoreLeftAndRight)
{
    engine::Tintable* image = imageOf(imageComponentOf(&transform));
    if (!image || !image->sprite())
        return nullptr;
    std::optional<std::string> baseName = getSpriteBaseName(image->sprite()->name, customSpriteExtension);
    if (!baseName)
        return nullptr;
    return std::make_unique<SpriteController>(transform, gameSceneManagerTag, *baseName, customSpriteExtension,
                                              ignoreLeftAndRight);
}

// Strips a leading "Loaded", the frame number and then the first appendix that fits, trying idle,
// right, left and custom in that order. With the custom appendix "Work", "LoadedMinerWork_3"
// becomes "MinerWork_3", then "MinerWork", then "Miner". A name without a frame number or a known
// appendix gives none, which tells the factory above that the picture is not part of a sheet.
std::optional<std::string> SpriteController::getSpriteBaseName(const std::string& pictureName,
                                                               const std::string& customNameAppendix)
{
    std::string name = pictureName;
    if (name.starts_with(kLoadedPrefix))
        name.erase(0, std::char_traits<char>::length(kLoadedPrefix));
    const std::optional<std::string> stem = frameStem(name);
    if (!stem)
        return std::nullopt;
    for (const std::string& appendix : {std::string(IdleNameAppendix), std::string(RightHandedNameAppendix),
                                        std::string(LeftHandedNameAppendix), customNameAppendix})
        if (!appendix.empty() && stem->ends_with(appendix))
            return stem->substr(0, stem->size() - appendix.size());
    return std::nullopt;
}

engine::SpriteRef SpriteController::loadSpriteByName(const std::string& name, const std::string& tag,
                                                     const std::string& subDir, bool sceneSpecific)
{
    return engine::SpriteSheets::load(getAssetPath(tag, subDir, sceneSpecific) + name);
}

std::string SpriteController::getAssetPath(const std::string& tag, const std::string& subDir, bool sceneSpecific)
{
    std::string folder = subDir;
    // A path function set in GetSceneElementPathCaller takes precedence over the installed scene
    // manager.
    if (sceneSpecific)
        folder = GetSceneElementPathCaller ? GetSceneElementPathCaller(tag, subDir, {})
                                           : Service<IGameSceneManager>::get().GetSceneElementPath(tag, subDir, {});
    // An empty folder stays empty, so that the name is not turned into a path starting with "/".
    return folder.empty() ? folder : folder + "/";
}

// _transformTint is computed from transformImage in the initialiser list, so transformImage must
// stay declared before it in the class.
SpriteController::SpriteController(engine::GameObject& transform, const std::string& tag, const std::string& baseName,
                                   const std::string& customAppendix, bool ignoreLeftAndRight)
    : customNameAppendix(customAppendix), spriteSheetBaseName(baseName), theTransform(&transform),
      transformImage(imageComponentOf(&transform)), _transformTint(imageOf(transformImage)),
      spritePath(getAssetPath(tag, {}, true))
{
    IdleSprites = loadSheet(IdleNameAppendix);
    if (!ignoreLeftAndRight)
    {
        RightHandedSprites = loadSheet(RightHandedNameAppendix);
        LeftHandedSprites = loadSheet(LeftHandedNameAppendix);
    }
    if (!customNameAppendix.empty())
        CustomSprites = loadSheet(customNameAppendix);
    // When just one side has frames, the other side is shown by flipping them: with only
    // right-handed frames, Left becomes the flipped direction. With both sides or neither,
    // flipXdirection keeps its initial value.
    if (LeftHandedSprites.empty() && !RightHandedSprites.empty())
        flipXdirection = Direction::Left;
    else if (RightHandedSprites.empty() && !LeftHandedSprites.empty())
        flipXdirection = Direction::Right;
    // Counting from construction makes the first frame change wait a full animationRate.
    lastTime = engine::Time::time();
}

void SpriteController::attachImage(engine::GameObject* image, const std::string& attachedSpriteExtension)
{
    // A null object, or one without a picture, leaves attachedImage empty, and
    // getSpritesFromDirection then offers no overlay.
    attachedImage = imageComponentOf(image);
    _attachedTint = imageOf(attachedImage);
    attachedSpriteAppendix = attachedSpriteExtension;
    AttachedIdleSprites = loadSheet(IdleNameAppendix + attachedSpriteAppendix);
    // Overlay frames for a side or custom sheet are loaded only where the main image can use such
    // a sheet.
    if (!RightHandedSprites.empty())
        AttachedRightHandedSprites = loadSheet(RightHandedNameAppendix + attachedSpriteAppendix);
    if (!LeftHandedSprites.empty())
        AttachedLeftHandedSprites = loadSheet(LeftHandedNameAppendix + attachedSpriteAppendix);
    if (!customNameAppendix.empty())
        AttachedCustomSprites = loadSheet(customNameAppendix + attachedSpriteAppendix);
    // A sheet already in use gets its overlay from the next frame on.
    if (RefSprites)
        attachedRefSprites = getSpritesFromDirection(oldDirection).overlay;
}

// Meant to be called often: it moves on by at most one frame per call and drops surplus time. With
// a rate of 0.1, a call 0.35 after the last change shows one new frame, not three. A changed
// mirrorSprite is remembered at once but becomes visible only with the next frame.
void SpriteController::Animate(Direction direction, bool mirrorSprite)
{
    _mirrorSprite = mirrorSprite;
    const double now = engine::Time::time();
    if (now - lastTime > animationRate)
    {
        lastTime = now;
        NextSprite(direction);
    }
}

void SpriteController::NextSprite(Direction direction)
{
    // The frame index moves on before the image is checked, so the animation keeps advancing even
    // while there is no image to show it.
    std::optional<Frame> frame = getSprite(direction);
    engine::Tintable* image = tintOf(transformImage, _transformTint);
    if (!frame || !image || !theTransform)
        return;
    // Transforms here turn only about the view axis; a flat image turned half round about the
    // vertical axis shows as its mirror image, so the turn is folded into the x scale.
    const bool mirrored = _mirrorSprite != FlipX;
    theTransform->transform().setLocalScale(mirrored ? flippedScale : unflippedScale);
    image->setSprite(frame->sprite);
    // The overlay keeps its previous picture when this frame brings none.
    if (engine::Tintable* overlay = tintOf(attachedImage, _attachedTint); overlay && frame->overlay)
        overlay->setSprite(frame->overlay);
}

std::string SpriteController::getLastSpriteName(Direction direction) const
{
    const SpriteArray* frames = getSpritesFromDirection(direction).frames;
    return frames && !frames->empty() && frames->back() ? frames->back()->name : std::string{};
}

std::string SpriteController::getCurrentSpriteName() const
{
    engine::Tintable* image = imageOf(transformImage);
    return image && image->sprite() ? image->sprite()->name : std::string{};
}

std::string SpriteController::currentlyUsedAppendix() const
{
    // Compares addresses, not contents, since RefSprites points at one of this object's own
    // arrays. Before a sheet has been chosen, the idle appendix is returned.
    if (RefSprites == &RightHandedSprites)
        return RightHandedNameAppendix;
    if (RefSprites == &LeftHandedSprites)
        return LeftHandedNameAppendix;
    if (RefSprites == &CustomSprites)
        return customNameAppendix;
    return IdleNameAppendix;
}

engine::Tintable* SpriteController::imageOf(const engine::Ref<engine::Component>& component)
{
    // Also returns null for an empty reference, as a dynamic_cast of a null pointer yields null.
    return dynamic_cast<engine::Tintable*>(component.get());
}

SpriteController::SpriteArray SpriteController::loadSprites(const std::string& folder,
                                                            const std::string& spriteSheetName)
{
    if (spriteSheetName.empty())
    {
        ZylLogger::Error("SpriteController.loadSprites(" + folder + ", " + spriteSheetName + ") failed!!!");
        return {};
    }
    SpriteArray sprites = engine::SpriteSheets::loadAll(folder + spriteSheetName);
    // Falls back to the bare sheet name when the folder has no such sheet; with an empty folder
    // that would only repeat the same load.
    if (sprites.empty() && !folder.empty())
        sprites = engine::SpriteSheets::loadAll(spriteSheetName);
    return sprites;
}

// Picks the frames for a direction, with their overlay if an image is attached. It returns
// pointers to the member arrays, so reloading an array in attachImage does not leave them
// dangling.
SpriteController::Sheets SpriteController::getSpritesFromDirection(Direction direction) const
{
    const bool overlay = static_cast<bool>(attachedImage);
    auto pick = [overlay](const SpriteArray& frames, const SpriteArray& attached) {
        return Sheets{&frames, overlay ? &attached : nullptr};
    };

    if (direction == Direction::Idle)
        return pick(IdleSprites, AttachedIdleSprites);
    // A lone side sheet serves both sides: for Left with only right-handed frames, the empty left
    // array lets this test pass, and FlipX supplies the turn.
    if ((direction == Direction::Right || LeftHandedSprites.empty()) && !RightHandedSprites.empty())
        return pick(RightHandedSprites, AttachedRightHandedSprites);
    if ((direction == Direction::Left || RightHandedSprites.empty()) && !LeftHandedSprites.empty())
        return pick(LeftHandedSprites, AttachedLeftHandedSprites);
    if (direction == Direction::Custom)
        return pick(CustomSprites, AttachedCustomSprites);
    // Left or Right with neither side sheet loaded ends here with null pointers, which getSprite
    // answers with no frame.
    return {};
}

std::optional<SpriteController::Frame> SpriteController::getSprite(Direction direction)
{
    if (direction != oldDirection)
    {
        // Must be worked out before oldDirection is overwritten. Going idle keeps the flip of the
        // side just left: with Left as the flipped direction, Left and then Idle stay flipped,
        // while Right and then Idle do not. The first test keeps Idle, which here stands for no
        // flipped side, from matching an idle direction.
        FlipX = flipXdirection != Direction::Idle &&
                (direction == flipXdirection || (direction == Direction::Idle && oldDirection == flipXdirection));
        ActSprite = 0;
        oldDirection = direction;
        const Sheets sheets = getSpritesFromDirection(direction);
        RefSprites = sheets.frames;
        attachedRefSprites = sheets.overlay;
    }
    if (!RefSprites)
        return std::nullopt;

    const SpriteArray& frames = *RefSprites;
    const int length = static_cast<int>(frames.size());
    advanceFrame(length);
    // advanceFrame keeps the index inside a sheet that has frames, so this is reached only for an
    // empty one, where the index is 0 and the length is 0.
    if (ActSprite >= length)
    {
        ZylLogger::Error("ActSprite " + std::to_string(ActSprite) + " >= RefSprites.Length " + std::to_string(length) +
                         " direction:" + directionName(direction) + " spriteSheetBaseName:" + spriteSheetBaseName +
                         " customNameAppendix:" + customNameAppendix + " this=SpriteController");
        return std::nullopt;
    }
    Frame frame{frames[ActSprite], nullptr};
    // A null entry in the sheet is skipped for this call; the index has already moved, so the next
    // call tries the following frame.
    if (!frame.sprite)
    {
        ZylLogger::Error("Da ischn fähler");
        return std::nullopt;
    }
    if (attachedRefSprites)
    {
        const SpriteArray& overlay = *attachedRefSprites;
        // Both sheets share one index, so an overlay with fewer frames is not used at all, while
        // the main frame is still returned. Extra overlay frames do no harm; they are never
        // reached.
        if (overlay.size() < frames.size())
            ZylLogger::Error(">>>>>>>>>>>>>>>>>> attached sprites " + firstName(overlay) + " have size " +
                             std::to_string(overlay.size()) + " Sprite " + firstName(frames) + " have size " +
                             std::to_string(length));
        else
            frame.overlay = overlay[ActSprite];
    }
    return frame;
}

// Moves the index on, either in an endless loop or, while oneShotDirection is not 0, by that step
// until an end is reached. Looping from 0 over four frames gives 1, 2, 3, 0.
void SpriteController::advanceFrame(int length)
{
    if (oneShotDirection == 0)
    {
        if (++ActSprite >= length)
            ActSprite = 0;
        return;
    }
    ActSprite += oneShotDirection;
    // The lower bound of 0 matters for an empty sheet: with -1 a forward step would set the index
    // to -1, pass the caller's length check and read before the array.
    const int last = std::max(length - 1, 0);
    if (ActSprite < 1)
    {
        // Reaching either end clears the step, so the next call loops again. Backwards from 2 by
        // -1 the index goes to 1, then to 0, where the run ends.
        oneShotDirection = 0;
        ActSprite = std::max(ActSprite, 0);
    }
    else if (ActSprite >= last)
    {
        // With five frames, a forward step from 3 reaches 4 and ends the run there; the next call
        // then wraps to 0. The clamp catches steps larger than one and sheets of a single frame.
        oneShotDirection = 0;
        ActSprite = std::min(ActSprite, last);
    }
}
