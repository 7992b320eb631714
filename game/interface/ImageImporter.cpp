/*
 * Replaces an image's built-in sprites with strips of a loaded event picture. start checks that
 * the picture is available and works out the strip count and base name; update waits for the
 * loaded strips, keeps its own list of them and swaps on a matching base name. The prefix put on
 * the swapped sprite's name stops it from matching again in the next frame.
 */
#include "game/interface/ImageImporter.h"

#include "engine/core/GameObject.h"
#include "game/foundation/ZylLogger.h"
#include "game/interface/EventInfoContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

ImageImporter::BaseName ImageImporter::baseNameOf(const std::string& spriteName, int strips)
{
    if (strips <= 1)
        return {spriteName, 0};
    // The name is a base, an underscore and digits up to its end: "(.*)_([0-9]+)".
    const size_t underscore = spriteName.rfind('_');
    // The last underscore counts, so "Main_Base_12" gives "Main_Base" and 12, while "Base_" stays
    // whole.
    if (underscore == std::string::npos || underscore + 1 == spriteName.size())
        return {spriteName, 0};
    const std::string digits = spriteName.substr(underscore + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {spriteName, 0};
    // Digits beyond an int's range count as the last strip, where they are clamped anyway.
    const int strip = digits.size() > 9 ? std::numeric_limits<int>::max() : std::stoi(digits);
    return {spriteName.substr(0, underscore), strip};
}

int ImageImporter::stripsOf(const engine::Sprite& sprite)
{
    if (sprite.rect.width <= 0.f || sprite.textureWidth <= 0.f)
        return 1;
    // Rounded because a strip's width need not be whole: 1024 / 85.3 is about 12.004 and gives 12.
    // The lower bound of 1 covers a sprite far wider than its texture.
    return std::max(1, static_cast<int>(std::lround(sprite.textureWidth / sprite.rect.width)));
}

void ImageImporter::disableWith(std::string text)
{
    _checkText = std::move(text);
    ZylLogger::Error("ImageImporter on " + gameObject().name() + ": " + _checkText);
    setEnabled(false);
}

void ImageImporter::start()
{
    _eventInfos = &EventInfos::getInstance(true);
    imageOfTransform = getComponent<engine::Image>();
    if (!imageOfTransform)
        return disableWith(kNoImageText);
    std::optional<std::string> check = _eventInfos->checkSpriteAvailability(eventName, urlEventName);
    // No value means there is no event data, a text is the reason for a failure, and an empty text
    // lets the component go on.
    if (!check || !check->empty())
        return disableWith(check ? *check : "no special-event data");
    nSprites = 1;
    if (!spriteToReplace)
        spriteToReplace = imageOfTransform->sprite();
    if (spriteToReplace)
    {
        nSprites = stripsOf(*spriteToReplace);
        spriteToReplaceBasename = baseNameOf(spriteToReplace->name, nSprites).name;
    }
}

void ImageImporter::update()
{
    engine::Image* image = imageOfTransform.get();
    if (!image)
        return;
    if (!spritesFromFile)
    {
        const EventInfos::SpriteArray* loaded =
            EventInfos::getInstance(false).getSprites(eventName, urlEventName, nSprites);
        // Not loaded yet: the next frame asks again.
        if (!loaded || loaded->empty())
            return;
        spritesFromFile = *loaded;
    }
    const engine::SpriteRef current = image->sprite();
    const BaseName shown = current ? baseNameOf(current->name, nSprites) : BaseName{};
    if (shown.name != spriteToReplaceBasename)
        return;
    // The list is not empty here, so last is at least 0 and the clamp is valid: with 8 loaded
    // strips, strip 12 becomes 7. The exchange below limits the warning to one per component.
    const int last = static_cast<int>(spritesFromFile->size()) - 1;
    if (shown.strip > last && std::exchange(firstErrorMsg, false))
        ZylLogger::Warning("ImageImporter on " + gameObject().name() + ": strip " + std::to_string(shown.strip) +
                           " shown as the last loaded strip " + std::to_string(last));
    const engine::Sprite& strip = *(*spritesFromFile)[static_cast<size_t>(std::clamp(shown.strip, 0, last))];
    // Copied because the loaded strip is used again for later frames, and the new name must not
    // change it.
    auto swapped = std::make_shared<engine::Sprite>(strip);
    if (current)
        swapped->name = loadedPrefix + current->name;
    image->setSprite(std::move(swapped));
}
