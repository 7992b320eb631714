/*
 * Gives the run one event holder and decides when it is made, read from disk or emptied.
 * getInstance looks for the container in the process state and, when there is none, has
 * adoptOrMake find or create the persistent object and record it together with its sprite cache. A
 * fallback holder in the same state answers while no object can be made, so callers get a
 * reference in either case.
 */
#include "game/interface/EventInfoContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "game/foundation/BeginAnimation.h"
#include "game/foundation/PersistentObject.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/interface/EventInfoSpriteCache.h"

#include <filesystem>

namespace
{
struct ContainerStatics
{
    engine::Ref<EventInfoContainer> _instance;
    engine::Ref<EventInfoSpriteCache> eventInfoSpriteCache;
    bool canCheckEventDataCompleteness = true;
    /// Answers when no object could be made (no scene loaded yet).
    EventInfos sceneless;
};

ContainerStatics& statics()
{
    return engine::processState<ContainerStatics>();
}

// Both components go on the same object because adoptOrMake fetches the cache from the object on
// which it found the container.
void buildEventInfosObject(engine::GameObject& root)
{
    root.addComponent<EventInfoContainer>();
    root.addComponent<EventInfoSpriteCache>();
}

engine::TemplateRegistration g_template(EventInfoContainer::kTemplatePath, &buildEventInfosObject);

/// The start-up makes the holder through IEventInfos without reading the file.
void makeHolderAtStartUp()
{
    EventInfoContainer::getInstance(false);
}
// The comma expression stores the function and yields true; the constant exists so that this
// happens during static initialisation.
const bool g_startUpHook = (IEventInfos::holderMaker() = &makeHolderAtStartUp, true);
} // namespace

void EventInfoContainer::awake()
{
    Service<IEventInfos>::install(*this);
}

void EventInfoContainer::onDestroy()
{
    Service<IEventInfos>::uninstall(*this);
}

EventInfoContainer* EventInfoContainer::instance()
{
    return statics()._instance.get();
}

EventInfoSpriteCache* EventInfoContainer::spriteCache()
{
    return statics().eventInfoSpriteCache.get();
}

bool& EventInfoContainer::canCheckEventDataCompleteness()
{
    return statics().canCheckEventDataCompleteness;
}

EventInfoContainer* EventInfoContainer::adoptOrMake(bool load)
{
    // This must be asked before the next line, after which a made object could not be told from a
    // found one. Only an object made by this call is filled from the file; a found one keeps what
    // it holds.
    const bool existed = engine::GameObject::find(kObjectName) != nullptr;
    engine::GameObject* object = findOrMakePersistentObject(kObjectName, kTemplatePath);
    EventInfoContainer* container = object ? object->getComponent<EventInfoContainer>() : nullptr;
    if (!container)
        return nullptr;
    statics()._instance = container;
    statics().eventInfoSpriteCache = object->getComponent<EventInfoSpriteCache>();
    std::error_code ec;
    // LoadInfos returns a new holder that replaces the old one, so a reference to the old holder
    // does not survive this line. The error_code overload makes a failing lookup count as no file
    // instead of throwing.
    if (!existed && load && std::filesystem::exists(EventInfos::filePath(), ec))
        container->eventInfos = container->eventInfos->LoadInfos();
    return container;
}

EventInfos& EventInfoContainer::getInstance(bool loadEventDataFromFile)
{
    EventInfoContainer* container = instance();
    if (!container)
        container = adoptOrMake(loadEventDataFromFile);
    // With the fallback in use no container is recorded, so the next call tries again to make one.
    EventInfos& holder = container ? *container->eventInfos : statics().sceneless;
    // The flag drops only when the counter is found above 0. With a counter of 0 each later call
    // that asks for reading looks at the preference again; with 1 the first such call empties the
    // holder, just loaded or not, and later ones leave it alone.
    if (loadEventDataFromFile && canCheckEventDataCompleteness() &&
        engine::PlayerPrefs::GetInt(BeginAnimation::PlayerPrefsDeleteBrokenFileCounterKey) > 0)
    {
        canCheckEventDataCompleteness() = false;
        holder.clearInfos();
    }
    return holder;
}

engine::GameObject* EventInfoContainer::getLoadScreenTransform()
{
    engine::GameObject* canvas = engine::GameObject::find(kCanvasName);
    if (!canvas)
        return nullptr;
    if (engine::GameObject* screen = canvas->findChild(kLoadScreenName))
        return screen;
    engine::GameObject* screen = engine::Resources::instantiate(kLoadScreenTemplate, canvas);
    // The name is what findChild looks for above; without it the next call would add a second load
    // screen.
    if (screen)
        screen->setName(kLoadScreenName);
    return screen;
}
