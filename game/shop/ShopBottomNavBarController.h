#pragma once
// The shop's navigation: when the screen starts it scrolls the list to the section that the opener
// named in "PanelToOpen" (to the boosts, for any other value, while the main tutorial stands at
// step 26) and then empties the preference. A value that names no section scrolls nowhere. The
// card-set section "CardPack" and its button "CardDeckButton" (which leads to the chest inventory)
// show only while New York's story has reached a quest above the first.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <map>
#include <string>

class ShopBottomNavBarController : public engine::Component
{
public:
    /// Scrolls the list so that the top of the section `target` lies at the top of the view.
    void SnapTo(engine::RectTransform& target);
    /// Leaves the shop (and every scene above the business) for the chest inventory.
    void openChestInventoryScene();

protected:
    void start() override;

private:
    void initializeSections();
    void snapToPreselectedRectTransform();
    void setActivationStateForCardPacks();
    /// The section the value of "PanelToOpen" asks for, or nullptr.
    engine::RectTransform* sectionFor(const std::string& panelToOpen) const;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentPanel;
    engine::Ref<engine::GameObject> cardDeckButton;
    /// The sections by the name they have in the list.
    std::map<std::string, engine::Ref<engine::RectTransform>> _sections;
};
