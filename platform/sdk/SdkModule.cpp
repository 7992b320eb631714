#include "platform/sdk/SdkModule.h"

#include <algorithm>

namespace platform
{

SdkModule::SdkModule() : _engine(engine::Engine::current()) {}

double SdkModule::realNow() const
{
    return _engine.time().unscaledTime;
}

std::filesystem::path SdkModule::dataFile(std::string_view name) const
{
    const std::filesystem::path& dir = _engine.options().dataDir;
    return dir.empty() ? std::filesystem::path{} : dir / name;
}

uint64_t SdkModule::post(double delaySeconds, std::function<void()> event)
{
    const uint64_t id = _nextId++;
    _pending.push_back({realNow() + std::max(0.0, delaySeconds), id, std::move(event)});
    return id;
}

void SdkModule::cancel(uint64_t id)
{
    std::erase_if(_pending, [id](const Pending& p) { return p.id == id; });
    _cancelledWhileDelivering.push_back(id);
}

void SdkModule::beginFrame()
{
    // The frame's real time is already advanced here; an event posted during the previous frame
    // with no delay is due now. Take the due ones out first: delivering may post or cancel others.
    const double now = realNow() + 1e-9;
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();)
    {
        if (it->due <= now)
        {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        }
        else
            ++it;
    }
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due < b.due || (a.due == b.due && a.id < b.id); });
    _cancelledWhileDelivering.clear();
    for (Pending& p : due)
        if (std::find(_cancelledWhileDelivering.begin(), _cancelledWhileDelivering.end(), p.id) ==
            _cancelledWhileDelivering.end())
            p.event();
    _cancelledWhileDelivering.clear();
    tick();
}

} // namespace platform
