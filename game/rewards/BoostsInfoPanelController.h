#pragma once
// The boost overlay above the entrance of the open business ("BoostsInfoPanel", made from the
// template "Prefabs/BoostsInfoPanelPrefab"): the total income factor ("TotalText", "x12"), the
// skills factor ("SkillImage" with its "TotalText", shown only when it is not 1) and one icon
// under "Boosts" per running boost, each further icon a third of its height below the one before.
// It listens to "BIsC" from the moment it is made, so the run loop's broadcast always has a
// listener while a business scene is open. One per business scene, made on first request.
#include "engine/core/Bus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/TickTimer.h"

namespace engine
{
class GameObject;
class Text;
} // namespace engine

class IdleManager;

class BoostsInfoPanelController : public engine::Component
{
public:
    static constexpr const char* kObjectName = "BoostsInfoPanel";
    static constexpr const char* kTemplatePath = "Prefabs/BoostsInfoPanelPrefab";
    static constexpr float kTickSeconds = 0.3f;

    /// The overlay of the open scene, made when no object "BoostsInfoPanel" exists; nullptr when an
    /// object of that name exists that is not the known overlay.
    static BoostsInfoPanelController* getInstance();
    /// The overlay made by getInstance while it exists; never makes one.
    static BoostsInfoPanelController* known();

    void setActive(bool visible);
    /// Moves the overlay under the entrance (keeping its local placement) and takes the idle manager
    /// of "Scripts".
    void SetParent(engine::GameObject& entranceTransform);
    /// Forgets the idle manager: no per-frame work until the next SetParent.
    void ClearParent();
    void refreshSkillInfo();
    /// One icon per running boost in list order; waiting boosts have none.
    void refreshBoostsSprites();
    static engine::SpriteRef getSprite(int factor);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    /// Icon k of "Boosts", made from the first icon when missing.
    engine::GameObject* iconAt(size_t k);

    TickTimer _tick{kTickSeconds};
    engine::Ref<engine::GameObject> skillsTransform;
    engine::Ref<engine::Text> skillsText;
    engine::Ref<engine::Text> totalText;
    engine::Ref<engine::GameObject> boostsTransform;
    engine::Ref<IdleManager> _idleManager;
    engine::Bus::SubscriptionId _boostsChanged = 0;
    int _skillsChanged = 0;
};
