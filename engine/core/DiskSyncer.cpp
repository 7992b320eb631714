/*
 * Queues paths and calls fsync on them from one background thread, so that the caller does not
 * wait for the disk. The static calls forward to a single Syncer, whose queue and flags are shared
 * under one mutex: request() fills the queue, work() takes it over batch by batch, and
 * waitForDisk() sleeps until the queue is empty and no batch is in hand. Fork handlers keep that
 * state usable in a child process.
 */
#include "engine/core/DiskSyncer.h"

#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

void syncPath(const fs::path& path)
{
    // Without following a link, and a pipe swapped in cannot make the open wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A path that is gone or cannot be opened is skipped without a word; a read-only descriptor is
    // enough for fsync, on folders too.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

class Syncer
{
public:
    Syncer() { ::pthread_atfork(&Syncer::beforeFork, &Syncer::afterForkInParent, &Syncer::afterForkInChild); }
    ~Syncer()
    {
        {
            // Set under the lock, so the worker cannot miss it between testing its condition and
            // falling asleep.
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        if (_worker && _worker->joinable())
            _worker->join();
        delete _worker;
    }

    void request(std::vector<fs::path> paths)
    {
        if (_inChild)
        {
            for (const fs::path& path : paths)
                syncPath(path);
            return;
        }
        {
            std::lock_guard lock(_mutex);
            for (fs::path& path : paths)
                _pending.push_back(std::move(path));
            // The thread starts with the first request, so a process that syncs nothing has none.
            if (!_worker)
                _worker = new std::thread([this] { work(); });
        }
        _wake.notify_all();
    }

    void waitForDisk()
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _pending.empty() && !_busy; });
    }

    static Syncer& instance()
    {
        static Syncer syncer;
        return syncer;
    }

private:
    void work()
    {
        std::unique_lock lock(_mutex);
        for (;;)
        {
            _wake.wait(lock, [this] { return _stopping || !_pending.empty(); });
            // Reached with an empty queue only when stopping, so paths still queued at exit are
            // synced before the thread ends.
            if (_pending.empty())
                return;
            std::vector<fs::path> batch;
            batch.swap(_pending);
            // The batch has left _pending but is not on disk yet; _busy keeps waitForDisk()
            // waiting while the lock is released.
            _busy = true;
            lock.unlock();
            for (const fs::path& path : batch)
                syncPath(path);
            lock.lock();
            _busy = false;
            if (_pending.empty())
                _idle.notify_all();
        }
    }

    // A forked child has no worker thread, and the parent's wait states mean nothing there: it syncs
    // on the calling thread.
    static void beforeFork() { instance()._mutex.lock(); }
    static void afterForkInParent() { instance()._mutex.unlock(); }
    static void afterForkInChild()
    {
        Syncer& syncer = instance();
        syncer._worker = nullptr; // the parent's thread does not exist here; its handle is left
        syncer._inChild = true;
        syncer._pending.clear();
        syncer._busy = false;
        syncer._mutex.unlock();
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::vector<fs::path> _pending;
    bool _busy = false;
    bool _stopping = false;
    bool _inChild = false;
    std::thread* _worker = nullptr;
};
} // namespace

void DiskSyncer::request(std::vector<fs::path> paths)
{
    Syncer::instance().request(std::move(paths));
}

void DiskSyncer::waitForDisk()
{
    Syncer::instance().waitForDisk();
}

} // namespace engine
