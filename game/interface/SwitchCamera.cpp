/*
 * Drives the building's scroll position with one routine at a time. A button press picks a target,
 * startGlide() replaces the running routine, goalFor() turns the target into a content position
 * once, and glide() moves the content there frame by frame. update() runs beside it and can cancel
 * it; both sides meet in camMoveActive, which has to be false whenever no glide is running.
 */
#include "game/interface/SwitchCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/FloorController.h"

#include <algorithm>

namespace
{
engine::Button* buttonOn(engine::GameObject& hud, const char* name)
{
    engine::GameObject* object = hud.findChild(name);
    return object ? object->getComponent<engine::Button>() : nullptr;
}

engine::RectTransform* rectOf(engine::GameObject* object)
{
    return object ? object->getComponent<engine::RectTransform>() : nullptr;
}

// Left squared to spare the root; callers compare it with a squared limit.
float distanceSquared(engine::Vec2 a, engine::Vec2 b)
{
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
} // namespace

void SwitchCamera::start()
{
    // Each lookup may come back null and later lookups build on earlier ones: the scroll view
    // gives the content, and the content gives the top end. The users of these references test
    // them again.
    engine::GameObject* grid = engine::GameObject::find(FloorController::kGridObject);
    _floorController = grid ? grid->getComponent<FloorController>() : nullptr;
    engine::GameObject* view = engine::GameObject::find(kScrollView);
    scrollRect = view ? view->getComponent<engine::ScrollRect>() : nullptr;
    contentPanel = scrollRect ? scrollRect->content() : nullptr;
    topEnd = contentPanel ? rectOf(contentPanel->gameObject().findChild(kTopEnd)) : nullptr;
    _topBar = rectOf(gameObject().findChild(kTopBar));
    topFastForward = buttonOn(gameObject(), kScrollUp);
    bottomFastForward = buttonOn(gameObject(), kScrollDown);
    if (engine::Button* up = topFastForward.get())
        _upListener = up->onClick.addListener([this] { lerpToTop(); });
    if (engine::Button* down = bottomFastForward.get())
        _downListener = down->onClick.addListener([this] { lerpToBottom(); });
    showButtons();
}

void SwitchCamera::onDestroy()
{
    // The listeners capture `this`, so they are taken off before the component goes; otherwise a
    // later click would call into a destroyed object.
    if (engine::Button* up = topFastForward.get())
        up->onClick.removeListener(_upListener);
    if (engine::Button* down = bottomFastForward.get())
        down->onClick.removeListener(_downListener);
}

void SwitchCamera::update()
{
    if (camMoveActive)
    {
        timeSinceTriggering += static_cast<float>(engine::Time::deltaTime());
        if (timeSinceTriggering >= timeBufferBeforeTriggering && engine::Input::touchCount() > 0)
        {
            ZylLogger::Info("Touch detected!");
            // A stopped routine does not reach its own last line, so the flag is cleared here.
            stopRoutine(currentCorutine);
            camMoveActive = false;
        }
    }
    else
        timeSinceTriggering = 0.f;
    showButtons();
}

void SwitchCamera::showButtons()
{
    // The comparison is strict: at step 22 the buttons are still hidden, at 23 they appear. This
    // runs each frame, hence setActive() is called only on a change.
    const bool shown = TutorialSettings::getInstance().GetInt(kTutorialEntry) > kButtonsTutorialStep;
    for (engine::Button* button : {topFastForward.get(), bottomFastForward.get()})
        if (button && button->gameObject().activeSelf() != shown)
            button->gameObject().setActive(shown);
}

// Glides.

void SwitchCamera::lerpToTop()
{
    startGlide(topEnd.get());
}

void SwitchCamera::lerpToBottom()
{
    FloorController* floors = _floorController.get();
    if (!floors)
        return;
    engine::RectTransform* target = floors->bottomFloor();
    bottomEnd = target ? target : floors->firstLockedRT();
    startGlide(bottomEnd.get());
}

void SwitchCamera::startGlide(engine::RectTransform* target)
{
    // Checked before the old routine is stopped, so a press without a usable target leaves a
    // running glide alone.
    if (!target || !contentPanel || !scrollRect)
        return;
    stopRoutine(currentCorutine);
    // Set before the routine starts, since glide() clears it on its early exit; set afterwards, it
    // could stay true with nothing running.
    camMoveActive = true;
    currentCorutine = startRoutine(glide(target));
}

/// The content position that brings the target's top edge to the top of the visible part of the
/// view (below the HUD's top bar, which lies over the view), within the view's scroll limits; x
/// stays 0 (the building does not scroll sideways).
engine::Vec2 SwitchCamera::goalFor(engine::RectTransform& target) const
{
    // Both edges are converted into the viewport's local space, so that their heights can be
    // subtracted whatever canvas they come from.
    engine::RectTransform* view = scrollRect->viewport();
    const auto heightInView = [view](engine::Vec2 point) {
        return view->worldToLocal(engine::Vec3{point.x, point.y, 0.f}).y;
    };
    const float targetTop = heightInView(target.worldQuad().at(0.5f, 1.f));
    float viewTop = view->rect().max().y;
    // The lower of the two edges wins, so a bar that ends above the view changes nothing. With the
    // view's top at 400, the bar's bottom at 300 and the target's top at 100, the content moves up
    // by 200.
    if (engine::RectTransform* bar = _topBar.get())
        viewTop = std::min(viewTop, heightInView(bar->worldQuad().at(0.5f, 0.f)));
    engine::Vec2 goal = contentPanel->anchoredPosition();
    goal.y += viewTop - targetTop;
    goal.x = 0.f;
    return scrollRect->clampedPosition(goal);
}

engine::Routine SwitchCamera::glide(engine::Ref<engine::RectTransform> target)
{
    t = 0.f;
    if (!target || !contentPanel)
    {
        camMoveActive = false;
        co_return;
    }
    // Worked out once per glide: a target that moves later is not followed.
    _lerpTo = goalFor(*target);
    while (contentPanel)
    {
        co_await engine::nextFrame();
        engine::RectTransform* content = contentPanel.get();
        if (!content)
            break;
        if (t < 1.f)
            t = std::min(1.f, t + static_cast<float>(engine::Time::deltaTime()) / duration);
        const engine::Vec2 from = content->anchoredPosition();
        // Each step covers the share t of what is still left, not of the whole way, so the motion
        // speeds up and then settles. With duration 5, frames of 0.1 s and 100 units to go, t =
        // 0.02 leaves 98 and t = 0.04 leaves 94.08. At t = 1 the step lands on the goal, which
        // bounds the loop.
        content->setAnchoredPosition(from + (_lerpTo - from) * t);
        // The limit is a squared distance: 0.25 means within half a unit, after which the content
        // snaps to the goal.
        if (distanceSquared(content->anchoredPosition(), _lerpTo) < 0.25f)
        {
            content->setAnchoredPosition({0.f, _lerpTo.y});
            t = 0.f;
            break;
        }
    }
    camMoveActive = false;
}
