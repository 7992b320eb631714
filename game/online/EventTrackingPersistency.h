#pragma once
// Copies the tracking session into the EventTracking save file and back. A file read is brought
// into range once (logged); a damaged file is read from its previous generation by the save store,
// and without one the session starts afresh (logged).
#include "game/online/SaveEventTrackingData.h"

class SaveLoadManager;

class EventTrackingPersistency
{
public:
    static EventTrackingPersistency& getInstance();

    /// Reads the file into the session; false when there is none (or none that reads).
    bool loadSessionFromJSON(SaveLoadManager& saves);
    void saveSessionToJSON(SaveLoadManager& saves, bool pausingOrQuittingTheGame);

    /// The session's figures as the file holds them.
    static SaveEventTrackingData fromSession(bool pausingOrQuittingTheGame);
    /// Each value brought into its range, each kind of change logged once.
    static void validate(SaveEventTrackingData& data);

private:
    /// Copies the file's members into the session or the session into them.
    static void exchange(SaveEventTrackingData& data, bool intoSession);
};
