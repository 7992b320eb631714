#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine
{
namespace
{
std::vector<Canvas*>& registry()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}
long g_nextSequence = 0;
} // namespace

Canvas::Canvas() : _sequence(g_nextSequence++)
{
    registry().push_back(this);
}

Canvas::~Canvas()
{
    std::erase(registry(), this);
}

void Canvas::awake()
{
    if (!getComponent<RectTransform>())
        gameObject().addComponent<RectTransform>();
    syncToScreen();
}

bool Canvas::isRootCanvas() const
{
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>())
            return false;
    return true;
}

Canvas* Canvas::rootCanvas()
{
    Canvas* root = this;
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>())
            root = c;
    return root;
}

float Canvas::scaleFor(Vec2 screenSize)
{
    return std::max(1e-4f, std::min(screenSize.x / kDesignWidth, screenSize.y / kDesignHeight));
}

float Canvas::scaleFactor() const
{
    return scaleFor(Screen::size());
}

void Canvas::syncToScreen()
{
    auto* rt = getComponent<RectTransform>();
    if (!rt || !isRootCanvas())
        return;
    Vec2 screen = Screen::size();
    float scale = scaleFor(screen);
    Vec3 z = transform().localPosition();
    transform().setLocalScale({scale, scale, 1.f});
    transform().setLocalRotation(0.f);
    rt->setAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta(screen / scale);
    rt->setAnchoredPosition(screen * 0.5f);
    transform().setLocalPosition({screen.x * 0.5f, screen.y * 0.5f, z.z});
}

Rect Canvas::safeAreaInDesignUnits() const
{
    Rect area = Screen::safeArea();
    float scale = scaleFactor();
    return {area.x / scale, area.y / scale, area.width / scale, area.height / scale};
}

std::vector<Canvas*> Canvas::rootCanvasesInDrawOrder()
{
    std::vector<Canvas*> roots;
    for (Canvas* c : registry())
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) {
                         return a->_sortOrder != b->_sortOrder ? a->_sortOrder < b->_sortOrder
                                                               : a->_sequence < b->_sequence;
                     });
    return roots;
}

Canvas* Canvas::of(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>())
            return c;
    return nullptr;
}

} // namespace engine
