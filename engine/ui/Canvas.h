#pragma once
// The root of a UI tree drawn over the world in screen space. A root canvas (one without a canvas
// above it) is scaled to the portrait design of 1080 x 1920 units: scale = min(screen width / 1080,
// screen height / 1920), so the whole design fits; its rect covers the screen (at least the design
// size, more along the longer side). Screen pixels = design units * scale. Canvases draw in
// ascending sort order (equal orders in creation order); taps go to the topmost first.
#include "engine/core/Component.h"
#include "engine/render/Geometry.h"

#include <vector>

namespace engine
{

class RectTransform;

class Canvas : public Component
{
public:
    static constexpr float kDesignWidth = 1080.f;
    static constexpr float kDesignHeight = 1920.f;

    Canvas();
    ~Canvas() override;

    int sortOrder() const { return _sortOrder; }
    void setSortOrder(int order) { _sortOrder = order; }
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    /// Design units to screen pixels for a screen of that size.
    static float scaleFor(Vec2 screenSize);
    float scaleFactor() const;
    /// Places a root canvas over the screen (rect, position and scale); nested canvases are left alone.
    void syncToScreen();
    /// The screen's safe area in this canvas's design units, relative to its lower left corner.
    Rect safeAreaInDesignUnits() const;

    /// Active root canvases in drawing order (lowest sort order first).
    static std::vector<Canvas*> rootCanvasesInDrawOrder();
    /// The canvas an object belongs to: the nearest on it or above it.
    static Canvas* of(const GameObject& object);

protected:
    void awake() override;

private:
    int _sortOrder = 0;
    long _sequence;
};

} // namespace engine
