// EventInfos: the load screen's bookkeeping of image loads in progress.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/EventInfoContainer.h"
#include "game/interface/EventInfos.h"

namespace
{
// Paths are relative to the load screen object; if a child isn't found, its reference stays empty
// and showLoadingImageProgress skips it.
constexpr const char* kBarImagePath = "LoadingBar/LoadingBarForeground";
constexpr const char* kBarTextPath = "LoadingBar/LoadingBarText";
} // namespace

void EventInfos::registerSpriteLoader()
{
    engine::GameObject* screen = EventInfoContainer::getLoadScreenTransform();
    // The screen is switched on just for the first load of a batch; the counter is still 0 here
    // because it is raised further down.
    if (registeredSpriteLoaderCounter == 0 && screen)
        screen->setActive(true);
    if (!loadingBarImage && screen)
    {
        if (engine::GameObject* bar = screen->findChild(kBarImagePath))
            loadingBarImage = bar->getComponent<engine::Image>();
        if (engine::GameObject* label = screen->findChild(kBarTextPath))
            loadingBarText = label->getComponent<engine::Text>();
    }
    ++registeredSpriteLoaderCounter;
    showLoadingImageProgress();
}

void EventInfos::unregisterSpriteLoader()
{
    ++unregisteredSpriteLoaderCounter;
    // With three loads, the third end gives 3 >= 3 and closes the batch; an end without a start (1
    // >= 0) also just resets.
    if (unregisteredSpriteLoaderCounter >= registeredSpriteLoaderCounter)
    {
        registeredSpriteLoaderCounter = 0;
        unregisteredSpriteLoaderCounter = 0;
        if (engine::GameObject* screen = EventInfoContainer::getLoadScreenTransform())
            screen->setActive(false);
        return;
    }
    showLoadingImageProgress();
}

void EventInfos::showLoadingImageProgress()
{
    const int started = registeredSpriteLoaderCounter;
    const int finished = unregisteredSpriteLoaderCounter;
    // The casts keep the fraction, since integer division would turn 1 of 3 into 0. A load
    // registered midway moves the bar back, as from 1/2 to 1/3.
    if (engine::Image* bar = loadingBarImage.get())
        bar->setFillAmount(started > 0 ? static_cast<float>(finished) / static_cast<float>(started) : 0.f);
    if (engine::Text* text = loadingBarText.get())
        text->setText(progressText(finished, started));
}
