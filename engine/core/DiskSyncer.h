#pragma once
// The waits for the disk, off the frame: files and folders asked for are synced by a thread of its
// own, in the order asked, while the game goes on; at exit it syncs what is left first. A forked
// child (a test's kill runs in one) syncs on the thread that asks.
#include <filesystem>
#include <vector>

namespace engine
{

class DiskSyncer
{
public:
    /// Asks for the files and folders to be synced; returns at once.
    static void request(std::vector<std::filesystem::path> paths);
    /// Returns once everything asked for so far is synced.
    static void waitForDisk();
};

} // namespace engine
