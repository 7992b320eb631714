/*
 * Assembles the ad's cover, placement text, countdown and close button on one canvas in the
 * engine's kept scene, then refreshes the countdown on every update. The close button only calls
 * the ads object's close(); nothing here removes the overlay.
 */
#include "platform/sdk/AdOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "platform/sdk/RewardedVideoAds.h"

#include <cmath>

namespace platform
{

AdOverlay& AdOverlay::open(RewardedVideoAds& ads)
{
    engine::Scene& kept = engine::Engine::current().scenes().keptScene();
    engine::Canvas& canvas = engine::UiFactory::createCanvas(kept, kObjectName, kSortOrder);
    engine::GameObject& root = canvas.gameObject();
    engine::Image& cover = engine::UiFactory::createImage(root, "Cover", {0, 0}, {1080, 1920});
    cover.setColor({0.05f, 0.05f, 0.08f, 0.96f});
    engine::UiFactory::createText(root, "Placement", "Rewarded video: " + ads.showingPlacement(), {0, 200}, {1000, 90},
                                  48);
    engine::Text& countdown =
        engine::UiFactory::createText(root, "Countdown", countdownText(ads.secondsLeft()), {0, 0}, {1000, 120}, 72);
    engine::Button& close = engine::UiFactory::createButton(root, "CloseButton", "Close", {420, 820}, {180, 120});
    // The listener holds a reference, so the ads object must outlive this button.
    close.onClick.addListener([&ads] { ads.close(); });
    AdOverlay& overlay = root.addComponent<AdOverlay>();
    overlay._countdown = &countdown;
    return overlay;
}

std::string AdOverlay::countdownText(double secondsLeft)
{
    // Rounding up shows 3.2 seconds as 4, so 0 appears only once no time is left. Negative values
    // are raised to 0 first.
    return "Ad ends in " + std::to_string(static_cast<int>(std::ceil(std::max(0.0, secondsLeft)))) + " s";
}

void AdOverlay::update()
{
    // The handle is checked on each update because it is empty until open() sets it, and the text
    // object may be gone.
    if (engine::Text* text = _countdown.get())
        text->setText(countdownText(RewardedVideoAds::instance().secondsLeft()));
}

} // namespace platform
