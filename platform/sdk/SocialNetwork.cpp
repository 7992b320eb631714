/*
 * Collects completion callbacks while an initialisation is pending and runs them from one queued
 * event; the other calls are refused until that event has set _initialized.
 */
#include "platform/sdk/SocialNetwork.h"

#include "engine/core/Log.h"

namespace platform
{

SocialNetwork& SocialNetwork::instance()
{
    return instanceOf<SocialNetwork>();
}

void SocialNetwork::initialize(std::function<void()> onInitialized)
{
    if (onInitialized)
        _waiting.push_back(std::move(onInitialized));
    if (_initializing)
        return;
    _initializing = true;
    // When already initialised, the callback still waits for the next frame instead of running
    // inside this call.
    post(_initialized ? 0.0 : kInitializeSeconds,
         [this]
         {
             _initializing = false;
             _initialized = true;
             std::vector<std::function<void()>> waiting;
             // Swapped out first, so a callback that calls initialize() fills a fresh list and
             // queues a new event without disturbing this loop.
             waiting.swap(_waiting);
             for (auto& callback : waiting)
                 callback();
         });
}

bool SocialNetwork::activateApp()
{
    if (!_initialized)
    {
        engine::Log::warning("social network: activateApp before initialisation");
        return false;
    }
    ++_activations;
    return true;
}

bool SocialNetwork::setAdvertiserTrackingEnabled(bool enabled)
{
    if (!_initialized)
    {
        engine::Log::warning("social network: advertiser tracking set before initialisation");
        return false;
    }
    _advertiserTracking = enabled;
    return true;
}

} // namespace platform
