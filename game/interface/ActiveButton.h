#pragma once
// A three-way stage selector (floors, elevator, base): the chosen stage's button image is drawn
// opaque, the other two half transparent. The screen that uses it sets the three buttons when it
// is built and binds the operations to its own taps; callShop opens the shop on top, undebounced.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class ActiveButton : public engine::Component
{
public:
    static constexpr const char* kShopScene = "ShopScene";

    void showFloor() { highlight(FloorButton.get()); }
    void showElevator() { highlight(ElevatorButton.get()); }
    void showBase() { highlight(BaseButton.get()); }
    void callShop();

    engine::Ref<engine::Button> FloorButton;
    engine::Ref<engine::Button> ElevatorButton;
    engine::Ref<engine::Button> BaseButton;
    engine::Color color{1.f, 1.f, 1.f, 0.5f};
    engine::Color color1{1.f, 1.f, 1.f, 1.f};

private:
    /// `chosen` in color1, the other stage buttons in color.
    void highlight(engine::Button* chosen);
};
