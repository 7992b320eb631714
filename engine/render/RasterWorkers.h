#pragma once
// Threads that make rasters of vector art while the frame loop goes on: a job is submitted with a
// ticket, runs on one of the threads, and its surface is handed back to the drawing thread, which
// alone makes textures of it. The threads start with the first job; the destructor lets the running
// jobs end, drops those not started and frees every surface not taken.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace engine
{

class RasterWorkers
{
public:
    /// A job returns a new surface (the taker frees it), or nullptr when it could not make one.
    using Job = std::function<SDL_Surface*()>;
    struct Finished
    {
        uint64_t ticket = 0;
        SDL_Surface* surface = nullptr;
    };

    explicit RasterWorkers(int threads);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    void submit(uint64_t ticket, Job job);
    /// The jobs finished since the last call, in the order they finished.
    std::vector<Finished> takeFinished();
    /// Blocks until every submitted job has finished (its surface waits in takeFinished()).
    void waitAll();
    /// Jobs submitted and not yet taken by takeFinished().
    size_t outstanding() const;

    /// The threads a painter of the window uses: one core is left to the frame loop, and at most four.
    static int suggestedThreads();

private:
    void work();

    const int _threadCount;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<std::pair<uint64_t, Job>> _queue;
    std::vector<Finished> _finished;
    size_t _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace engine
