#pragma once
// A headless engine with one test scene built on a canvas "Canvas" (the screen's 1080 x 1920
// design), for the UI widgets: build() loads the scene, tap() taps an object by its path.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "support/LogCapture.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace interfacetest
{

class WidgetFixture : public ::testing::Test
{
protected:
    /// Loads a scene whose canvas the builder fills; returns the scene.
    engine::Scene& build(const std::function<void(engine::GameObject& canvas)>& fill)
    {
        engine::Scene& scene = bed.loadScene(
            [fill](engine::Scene& s)
            {
                s.createRoot("Main Camera");
                engine::Canvas& canvas = engine::UiFactory::createCanvas(s);
                fill(canvas.gameObject());
            });
        _scene = &scene;
        return scene;
    }
    engine::GameObject& object(const std::string& path) const { return *_scene->find(path); }
    template <class T> T& component(const std::string& path) const { return *object(path).getComponent<T>(); }
    void frames(int n) { bed.engine().runFrames(n); }
    void gameSeconds(double s) { bed.engine().runGameSeconds(s); }
    void realSeconds(double s) { bed.engine().runRealSeconds(s); }
    engine::TapResult tap(const std::string& path) { return bed.input().tap(path); }

    testsupport::LogCapture log{testsupport::ErrorLines::FailTheTest};
    engine::test::UiTestBed bed;

private:
    engine::Scene* _scene = nullptr;
};

} // namespace interfacetest
