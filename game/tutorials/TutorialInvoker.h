#pragma once
// The base of the triggers that open a city's tutorial scene from a business scene. At every cash
// change ("CMCH") each registered trigger is tried in registration order: it matches when the
// current cash (the open business's city) is strictly above its minimum, the checkpoint key
// "ActiveTutorial" + addendum holds its value and its required business is unlocked (or none is
// required); a match loads "TutorialScene" + addendum additively unless that scene is loaded or
// its load has begun.
//
// Lifecycle: awake subscribes to "CMCH"; start takes SceneChangeManager and GameManager of
// "Scripts" and lets the subclass register its triggers (registerTriggers); onDestroy unsubscribes.
#include "engine/core/Bus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/IdleNumber.h"

#include <set>
#include <string>
#include <vector>

class GameManager;
class SceneChangeManager;

class TutorialInvoker : public engine::Component
{
public:
    static constexpr const char* kCheckpointKey = "ActiveTutorial";
    static constexpr const char* kTutorialScene = "TutorialScene";

    struct InvokeElement
    {
        double minimumCashMoney = 0.0;
        int activeTutorialValue = 0;
        std::string sceneAvailable;
        std::string sceneAddendum;
    };

    void LoadTutorialWhen(double minimumCashMoney, int activeTutorialValue, const std::string& sceneAvailable,
                          const std::string& sceneAddendum);
    /// The "CMCH" listener; the argument is not used (the compared cash is the city's).
    void OnCashMoneyChanged(const IdleNumber& obj);

    const std::vector<InvokeElement>& invokeElements() const { return _invokeElements; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    /// The subclass's triggers, registered with LoadTutorialWhen when the scene object starts.
    virtual void registerTriggers() {}

    engine::Ref<SceneChangeManager> SceneChangeManager_;
    engine::Ref<GameManager> gameManager;

private:
    bool matches(const InvokeElement& element) const;
    engine::Routine loadTutorialScene(std::string sceneName);

    std::vector<InvokeElement> _invokeElements;
    /// Tutorial scenes whose additive load has begun and not yet ended.
    std::set<std::string> _loading;
    engine::Bus::SubscriptionId _cashSubscription = 0;
};
