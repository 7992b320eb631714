#pragma once
// The save system as the navigation uses it; SaveLoadManager (on "Scripts") implements it and is
// installed through Service<ISaveLoadManager> while it lives. Neutral answer: nothing is written.
class ISaveLoadManager
{
public:
    virtual ~ISaveLoadManager() = default;
    /// Writes the game save unless scene-only, then the open scene's save unless game-only.
    virtual void Save(bool saveGameDataOnly, bool saveSceneDataOnly)
    {
        (void)saveGameDataOnly;
        (void)saveSceneDataOnly;
    }
};
