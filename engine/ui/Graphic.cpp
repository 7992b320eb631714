#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine
{
namespace
{
Color lerp(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

void Graphic::crossFadeColor(Color target, float duration)
{
    _tintFrom = currentTint();
    _tintTo = target;
    _fadeStart = Time::unscaledTime();
    _fadeDuration = std::max(0.f, duration);
}

Color Graphic::currentTint() const
{
    if (_fadeDuration <= 0.f)
        return _tintTo;
    float t = static_cast<float>((Time::unscaledTime() - _fadeStart) / _fadeDuration);
    return lerp(_tintFrom, _tintTo, std::clamp(t, 0.f, 1.f));
}

RectTransform* Graphic::rectTransform() const
{
    return getComponent<RectTransform>();
}

Color Graphic::drawColor(float groupAlpha) const
{
    Color c = _color * currentTint();
    if (_material)
        c = c * _material->tint();
    c.a *= groupAlpha;
    return c;
}

bool Graphic::hitTest(Vec2 screenPoint) const
{
    RectTransform* rt = rectTransform();
    return rt && rt->containsScreenPoint(screenPoint);
}

} // namespace engine
