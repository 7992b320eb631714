/*
 * Shows the panel whose index equals the checkpoint read once at start, and corrects the panels'
 * states every frame.
 */
#include "game/tutorials/TutorialCheckpointPanels.h"

#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/TutorialSettings.h"

// The key and the span are kept without copying, so the caller's array must outlive this object.
TutorialCheckpointPanels::TutorialCheckpointPanels(const char* checkpointKey, std::span<const char* const> panelNames,
                                                   Hides hides)
    : _checkpointKey(checkpointKey), _panelNames(panelNames), _hides(hides)
{
}

void TutorialCheckpointPanels::start()
{
    checkpoint = TutorialSettings::getInstance().GetInt(_checkpointKey);
    _SceneChangeManager = SceneChangeManager::find();
    _panels.clear();
    // A name that is not found still takes its place in the list, so the later panels keep their
    // checkpoint numbers.
    for (const char* name : _panelNames)
        _panels.emplace_back(gameObject().findChild(name));
}

// A checkpoint outside the panels touches none.
void TutorialCheckpointPanels::update()
{
    if (checkpoint < 0 || checkpoint >= static_cast<int>(_panels.size()))
        return;
    // Example: with five panels and checkpoint 2, EarlierOnly touches 0 to 2 and AllOthers 0 to 4.
    const int touched = _hides == Hides::AllOthers ? static_cast<int>(_panels.size()) : checkpoint + 1;
    for (int i = 0; i < touched; ++i)
        if (engine::GameObject* panel = _panels[static_cast<size_t>(i)].get();
            panel && panel->activeSelf() != (i == checkpoint))
            panel->setActive(i == checkpoint);
}

void TutorialCheckpointPanels::CloseScene()
{
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->UnloadScene();
}
