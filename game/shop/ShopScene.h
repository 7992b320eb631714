#pragma once
// The object names of the scene "ShopScene" (built in ShopScene.cpp). The window
// "ShopCanvas/SafeAreaPanel/ShopPanel" holds the top bar "Top Nav" ("Cash"/"Text",
// "Super Cash"/"Text", "Exit") and the list "Scroll View"/"Viewport"/"Content" with one section per
// kind of goods ("Boosts", "instantCash", "Crates", "CardPack", "Packages", "SpecialDeals",
// "BlockadeRemover", "DoubleIncome", "Diamonds", "SkillPoints"), the empty section "TimeTravel"
// (where "instantCash" begins) and the referral entries. A section's entries are buttons named
// after their handlers ("OpenPurchasePanel1h2x"); an entry the screen shows or hides is a frame of
// that name ("WelcomePackButton") around its button. The confirm, offer and result panels are hidden
// children of the window, with their buttons named after their handlers ("BuyBoost1h2x",
// "ClosePurchasePanel1h2x"); the skill points' confirmation panels lie under "Scroll View".
class ShopScene
{
public:
    static constexpr const char* kSceneName = "ShopScene";
    static constexpr const char* kCanvas = "ShopCanvas";
    static constexpr const char* kWindow = "ShopPanel";
    static constexpr const char* kWindowPath = "ShopCanvas/SafeAreaPanel/ShopPanel";
    /// The list's content, relative to the window.
    static constexpr const char* kContentPath = "Scroll View/Viewport/Content";
};
