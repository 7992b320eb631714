#pragma once
// Swaps a built-in picture of an event scene for the event's loaded image: the image's sprite (or
// spriteToReplace) names a strip of a sheet ("Base_12": base name "Base", strip 12, when the image is
// cut into more than one strip); each frame that the image shows a sprite of that base name, it
// shows the loaded strip of the same number instead (the last strip when there are fewer), named
// "Loaded" + the replaced sprite's name, so each built-in frame is swapped once each time it is
// shown. Without an image, or when the event's image cannot be loaded, it disables itself (logged).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "game/interface/EventInfos.h"

#include <optional>
#include <string>

class ImageImporter : public engine::Component
{
public:
    static constexpr const char* loadedPrefix = "Loaded";
    static constexpr const char* kNoImageText = "No image given";

    std::string eventName;
    std::string urlEventName;
    engine::SpriteRef spriteToReplace;
    std::string spriteToReplaceBasename;
    engine::Ref<engine::Image> imageOfTransform;
    std::optional<EventInfos::SpriteArray> spritesFromFile;
    EventInfos* _eventInfos = nullptr;
    int nSprites = 1;
    bool firstErrorMsg = true;

    struct BaseName
    {
        std::string name;
        int strip = 0;
    };
    /// "Base_12" with more than one strip: "Base" and 12; otherwise the whole name and strip 0.
    static BaseName baseNameOf(const std::string& spriteName, int nSprites);
    /// The nearest whole number of texture widths ÷ sprite width; 1 for a sprite of width 0 or of
    /// unknown texture width.
    static int stripsOf(const engine::Sprite& sprite);
    /// What the check at start said: empty when the component went on.
    const std::string& checkText() const { return _checkText; }

protected:
    void start() override;
    void update() override;

private:
    void disableWith(std::string text);

    std::string _checkText;
};
