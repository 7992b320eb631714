/*
 * Installs an audio backend as an engine module, and gives sources static access to the running
 * engine's backend and clock.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine
{

AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend))
{
    // A null backend is replaced by the silent one, so backend() and onPause() can dereference the
    // pointer unchecked.
    if (!_backend)
        _backend = std::make_unique<SilentAudioBackend>();
}

AudioModule& AudioModule::installSilent(Engine& engine)
{
    return engine.addModule<AudioModule>(std::make_unique<SilentAudioBackend>());
}

AudioModule& AudioModule::installSdl(Engine& engine, std::string* error)
{
    SdlAudioBackend::Opened opened = SdlAudioBackend::open();
    if (error)
        *error = opened.error;
    if (!opened.backend)
    {
        Log::warning("Audio: " + opened.error + "; playing silently");
        return installSilent(engine);
    }
    return engine.addModule<AudioModule>(std::move(opened.backend));
}

AudioBackend* AudioModule::currentBackend()
{
    // Without a running engine or an audio module the result is null, which callers must check.
    Engine* engine = Engine::currentOrNull();
    AudioModule* module = engine ? engine->module<AudioModule>() : nullptr;
    return module ? &module->backend() : nullptr;
}

double AudioModule::clock()
{
    Engine* engine = Engine::currentOrNull();
    // The clock reads 0 without an engine, so play positions stand still.
    return engine ? engine->time().unscaledTime : 0.0;
}

} // namespace engine
