#pragma once
// What the ranking tab and the friendship tab share: the reload of the friend list. The reload
// button asks "get_friends" again, hides the list and shows the animation; every frame while the
// answer is awaited the animation shows until the answer is there, then the tabs refill and the
// list shows again. After 10 s of game time without an answer the list comes back unchanged with
// the error notice. Several reloads may overlap; the first answer or expiry ends all of them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <string>

namespace engine
{
class Button;
}

class PlayerProfileController;

class FriendListReloadPanel : public engine::Component
{
public:
    static constexpr double kReloadTimeoutSeconds = 10.0;

    void onReloadButtonClicked();
    /// true: the animation shows, the list hides, an answer is awaited; false: the reverse.
    void setActivationStateForPanelsInReloadProcess(bool state);
    /// The tabs refill from the controller's friend list.
    virtual void refreshAllPanelsUsingFriendList() = 0;

    /// The notice for a reload that timed out (set in the scene).
    engine::Ref<engine::GameObject> refreshErrorPanel;

protected:
    /// The reload check.
    void update() override;
    /// The tab's own objects: the list content, the reload button and its animation.
    void takeReloadObjects(engine::GameObject* content);
    engine::Routine waitForRequestToTimeOut();
    /// Adds row objects from the template under the list content until it holds `count`, each
    /// named "Row" + its index; false when the content or the template is missing.
    bool addRowsUpTo(size_t count, const std::string& rowTemplate);

    engine::Ref<PlayerProfileController> _playerProfileController;
    engine::Ref<engine::GameObject> rankingContent;
    engine::Ref<engine::Button> reloadButton;
    engine::Ref<engine::GameObject> reloadGameObject;
};
