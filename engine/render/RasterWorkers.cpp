/*
 * Runs jobs on a few threads that share one queue, with one mutex guarding the queue, the results
 * and the counters. submit() adds a job and wakes a thread, work() runs it unlocked and files the
 * surface, and takeFinished() hands over what has gathered.
 */
#include "engine/render/RasterWorkers.h"

#include <SDL.h>

#include <algorithm>

namespace engine
{

RasterWorkers::RasterWorkers(int threads) : _threadCount(std::max(threads, 1)) {}

RasterWorkers::~RasterWorkers()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    // Joined before the surfaces are freed, because a job still running adds its own as it ends.
    for (std::thread& thread : _threads)
        thread.join();
    for (const Finished& finished : _finished)
        SDL_FreeSurface(finished.surface);
}

void RasterWorkers::submit(uint64_t ticket, Job job)
{
    {
        std::lock_guard lock(_mutex);
        _queue.emplace_back(ticket, std::move(job));
        // A thread is added only when jobs outnumber threads: with two threads, one job running
        // and this one queued, 2 < 2 fails and the idle thread takes it.
        if (_threads.size() < static_cast<size_t>(_threadCount) && _threads.size() < _queue.size() + _running)
            _threads.emplace_back([this] { work(); });
    }
    _wake.notify_one();
}

std::vector<RasterWorkers::Finished> RasterWorkers::takeFinished()
{
    std::lock_guard lock(_mutex);
    return std::exchange(_finished, {});
}

void RasterWorkers::waitAll()
{
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _queue.empty() && _running == 0; });
}

size_t RasterWorkers::outstanding() const
{
    std::lock_guard lock(_mutex);
    return _queue.size() + _running + _finished.size();
}

int RasterWorkers::suggestedThreads()
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // An unknown core count is reported as 0 and gives one thread; eight cores give four.
    return std::clamp(cores - 1, 1, 4);
}

void RasterWorkers::work()
{
    std::unique_lock lock(_mutex);
    for (;;)
    {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping)
            return;
        auto [ticket, job] = std::move(_queue.front());
        _queue.pop_front();
        // Counted under the same lock as the removal, so waitAll() never sees a job in neither
        // place.
        ++_running;
        lock.unlock();
        SDL_Surface* surface = job();
        lock.lock();
        --_running;
        _finished.push_back({ticket, surface});
        if (_queue.empty() && _running == 0)
            _done.notify_all();
    }
}

} // namespace engine
