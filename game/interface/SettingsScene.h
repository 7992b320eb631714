#pragma once
// The scene "SettingsScene" (SettingsScene.cpp). Later subsystems add their entries to the page's
// content here: a part runs once the main page is built and places its entries at the free slots.
#include <functional>
#include <string>

namespace engine
{
class Button;
class GameObject;
} // namespace engine

class SettingsPanelController;

class SettingsScene
{
public:
    /// The slot index of the first entry a later subsystem places (the page's own take 0 to 19).
    static constexpr int kFirstPartSlot = 20;

    using ScenePart = std::function<void(engine::GameObject& content, SettingsPanelController& dialog)>;
    /// Call from a static initialiser (before the scene is built); parts run in the order added.
    static void addScenePart(ScenePart part);
    static void runSceneParts(engine::GameObject& content, SettingsPanelController& dialog);

    /// An entry button of the page at slot `i` (two columns of rows), its label the localized key.
    static engine::Button& entry(engine::GameObject& content, int i, const std::string& name, const std::string& key,
                                 std::function<void()> handler);
    /// The empty object of an entry at slot `i`, for entries that hold more than one button.
    static engine::GameObject& entryHolder(engine::GameObject& content, int i, const std::string& name);
    /// A button that fills an entry holder, its label the localized key.
    static engine::Button& holderButton(engine::GameObject& holder, const std::string& name, const std::string& key,
                                        std::function<void()> handler);
};
