#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutSource.h"

namespace engine
{
namespace
{
void runControllers(GameObject& object, Axis axis)
{
    if (!object.activeInHierarchy())
        return;
    // Fitters first: a group lays its children out in the size its own fitter chose.
    for (auto* fitter : object.getComponents<ContentSizeFitter>())
        if (fitter->enabled())
            fitter->setLayout(axis);
    for (auto* controller : object.getComponents<LayoutController>())
    {
        auto* component = dynamic_cast<Component*>(controller);
        if (!dynamic_cast<ContentSizeFitter*>(controller) && component && component->enabled())
            controller->setLayout(axis);
    }
    for (const auto& child : object.children())
        runControllers(*child, axis);
}
} // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root)
{
    runControllers(root.gameObject(), Axis::Horizontal);
    runControllers(root.gameObject(), Axis::Vertical);
    root.applyLayout();
}

void LayoutRebuilder::rebuildAllCanvases()
{
    for (Canvas* canvas : Canvas::rootCanvasesInDrawOrder())
    {
        canvas->syncToScreen();
        if (auto* rt = canvas->getComponent<RectTransform>())
            forceRebuildLayoutImmediate(*rt);
    }
}

} // namespace engine
