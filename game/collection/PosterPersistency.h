#pragma once
// The reader and writer of the poster file (file type PosterCards) for one collection. The whole
// state is written every time. A file read is checked once (PosterFileCheck); when the check drops
// or changes anything the file as it was is first copied aside as ".bad", which later saves leave
// alone. A file that does not read at all is moved aside by the save store.
#include "game/collection/PosterSaveData.h"

class PosterController;
class SaveLoadManager;

class PosterPersistency
{
public:
    enum class LoadResult
    {
        /// The file was read (and checked) into the collection.
        Loaded,
        /// There is no file: nothing was read.
        NoFile,
        /// The file did not read (kept aside as ".bad"): nothing was read.
        Damaged,
        /// No save system is reachable.
        NoSaveSystem
    };

    LoadResult loadFromJSONs(PosterController& posterController);
    /// False when no save system is reachable or the write failed.
    bool saveToJSONS(PosterController& posterController);
    /// The save system on "Scripts", or nullptr.
    static SaveLoadManager* getSaveLoadManager();

private:
    static void copyAside(SaveLoadManager& saves, int changes);
};
