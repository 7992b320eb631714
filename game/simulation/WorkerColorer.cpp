/*
 * Finds or builds the tinted overlay of a worker figure, then recolours it from the active card of
 * the worker's stage. The constructor reuses a child that already has the overlay's name,
 * otherwise it instantiates the template registered below, and leaves the overlay inactive. Only
 * setColor switches it on, so a figure without an overlay or without a card colour stays untinted.
 */
#include "game/simulation/WorkerColorer.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Tintable.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/Service.h"
#include "game/foundation/SpriteController.h"
#include "game/simulation/ICardManager.h"

namespace
{
engine::Tintable* imageOf(engine::GameObject* object)
{
    return object ? object->getComponent<engine::Tintable>() : nullptr;
}

/// The overlay over the whole figure; taps go through it to the worker.
void buildColoring(engine::GameObject& root)
{
    engine::UiFactory::stretch(root.addComponent<engine::RectTransform>());
    root.addComponent<engine::Image>().setRaycastTarget(false);
}

const engine::TemplateRegistration regColoring(WorkerColorer::kColoringTemplate, &buildColoring);
} // namespace

WorkerColorer::WorkerColorer(SpriteController* spriteController, engine::GameObject& worker,
                             IdleBaseTypes::IdleType idleType)
    : _idleType(idleType), _spriteController(spriteController), startTime(static_cast<float>(engine::Time::time()))
{
    engine::GameObject* coloring = worker.findChild(kColoring);
    if (!coloring && engine::Resources::hasTemplate(kColoringTemplate))
    {
        coloring = engine::Resources::instantiate(kColoringTemplate, &worker);
        if (coloring)
        {
            coloring->setSiblingIndex(1);
            coloring->setName(kColoring);
        }
    }
    _coloringTransform = coloring;
    if (!coloring)
        return;
    coloring->setActive(false);
    if (engine::Tintable* image = imageOf(coloring))
        image->setColor(engine::Color::white());
    if (_spriteController)
        _spriteController->attachImage(coloring, "_color");
}

void WorkerColorer::setColor()
{
    if (!attached)
    {
        // The call that passes the limit only sets the flag and returns as well: with calls 0.3,
        // 0.6 and 0.9 s after construction, the flag is set at 0.6 and the first colour comes at
        // 0.9.
        attached = engine::Time::time() - startTime > kSettleSeconds;
        return;
    }
    engine::GameObject* coloring = _coloringTransform.get();
    if (!coloring)
        return;
    // Asked anew on each call, so a changed card shows at the next one; without a colour the
    // overlay is hidden and keeps its last tint.
    const std::optional<engine::Color> color = Service<ICardManager>::get().activeCardColor(_idleType);
    coloring->setActive(color.has_value());
    if (engine::Tintable* image = imageOf(coloring); image && color)
        image->setColor(*color);
}
