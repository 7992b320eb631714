#pragma once
// What game code asks of the save system; SaveLoadManager implements it (installed through
// Service<ISaveLoadManager>). Neutral answers: nothing is saved, and the two build switches keep
// their fixed values (stored stage-value overrides are not applied, and are deleted).
class ISaveLoadManager
{
public:
    virtual ~ISaveLoadManager() = default;
    /// Writes the game save unless scene-only, then the scene save unless game-only.
    virtual void Save(bool saveGameDataOnly, bool saveSceneDataOnly)
    {
        (void)saveGameDataOnly;
        (void)saveSceneDataOnly;
    }
    virtual bool isTestMode() const { return false; }
    virtual bool deleteOverrides() const { return true; }
};
