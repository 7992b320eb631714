#pragma once
// The tabs of an inventory screen, on its object "TabBar": a tab button named "<Name>Tab" shows the
// page "<Name>Page" among the siblings under "Pages" beside the tab bar and hides the other pages.
// The first tab's page shows when the screen opens. A further tab is one more button and page.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace engine
{
class Button;
class GameObject;
} // namespace engine

class InventoryTabs : public engine::Component
{
public:
    static constexpr const char* kPagesObject = "Pages";

    /// Shows the page of that name and hides the others; the tab of the shown page is not interactable.
    void showPage(const std::string& pageName);
    std::string shownPage() const { return _shown; }

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::GameObject* pages() const;

    std::vector<std::pair<engine::Ref<engine::Button>, int>> _bindings;
    std::string _shown;
};
