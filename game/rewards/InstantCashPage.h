#pragma once
// The instant-cash page of the boost inventory ("BoostInventoryScene", its tab "InstantCashTab"):
// the page "InstantCashPage" under the window's "Pages" with the item grid and the inventory's
// controller, and the row template the grid grows by.
namespace engine
{
class GameObject;
} // namespace engine

class InstantCashPage
{
public:
    static constexpr const char* kTab = "InstantCashTab";
    static constexpr const char* kPage = "InstantCashPage";
    /// The page's path from the window of the boost inventory.
    static constexpr const char* kPagePath = "Pages/InstantCashPage";

    /// Adds the page to the window's "Pages".
    static void build(engine::GameObject& pages);
};
