/*
 * Finds both images once in awake and copies from parent to child on each update, so a changed
 * parent picture is followed; with either image missing, nothing is copied.
 */
#include "game/interface/ImageFromParent.h"

#include "engine/core/GameObject.h"

void ImageFromParent::awake()
{
    myImage = getComponent<engine::Image>();
    if (engine::GameObject* parent = gameObject().parent())
        parentImage = parent->getComponent<engine::Image>();
}

void ImageFromParent::update()
{
    engine::Image* mine = myImage.get();
    engine::Image* parents = parentImage.get();
    if (!mine || !parents)
        return;
    mine->setSprite(parents->sprite());
    mine->setPreserveAspect(parents->preserveAspect());
}
