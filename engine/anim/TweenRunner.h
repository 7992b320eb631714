#pragma once
// Runs the tweens of its object, one step per frame in update() (scaled game time, or unscaled for
// tweens that ask for it). The static starters add a runner to the object when it has none:
//
//   TweenRunner::move(coin, target, 0.5, Ease::OutQuad)->onComplete([](bool reached) { ... });
//   TweenRunner::fade(panel, 0.f, 0.3);
// Tweens of the same kind on one object do not stop each other; kill the older one if needed.
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine
{

class TweenRunner : public Component
{
public:
    ~TweenRunner() override;

    static std::shared_ptr<Tween> move(GameObject& object, Vec3 worldTarget, double seconds, Ease ease = Ease::Linear);
    static std::shared_ptr<Tween> moveLocal(GameObject& object, Vec3 localTarget, double seconds,
                                            Ease ease = Ease::Linear);
    static std::shared_ptr<Tween> scale(GameObject& object, Vec3 localScale, double seconds, Ease ease = Ease::Linear);
    static std::shared_ptr<Tween> fade(GameObject& object, float alpha, double seconds, Ease ease = Ease::Linear);

    std::shared_ptr<Tween> add(std::shared_ptr<Tween> tween);
    size_t running() const { return _tweens.size(); }
    void killAll();

protected:
    void update() override;
    void onDestroy() override { killAll(); }

private:
    static std::shared_ptr<Tween> start(GameObject& object, Tween::Kind kind, Vec3 target, double seconds, Ease ease);

    std::vector<std::shared_ptr<Tween>> _tweens;
};

} // namespace engine
