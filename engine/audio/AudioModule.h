#pragma once
// Owns the audio backend for the engine's audio sources. The app chooses it by an explicit call:
//   AudioModule::installSilent(engine);               // headless runs and tests
//   AudioModule::installSdl(engine);                  // the window run; falls back to silent on failure
// Without an audio module, sources still keep their play positions and lengths, silently.
// The audio clock is real (unscaled) frame time: a time scale (fast-forward, pause at scale 0)
// changes neither the pitch nor when a clip ends.
#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineModule.h"

#include <memory>
#include <string>

namespace engine
{

class Engine;

class AudioModule : public EngineModule
{
public:
    explicit AudioModule(std::unique_ptr<AudioBackend> backend);

    static AudioModule& installSilent(Engine& engine);
    /// Opens SDL2_mixer; when the device cannot be opened, installs the silent backend instead and
    /// returns the reason in `error` (empty on success).
    static AudioModule& installSdl(Engine& engine, std::string* error = nullptr);
    /// The backend of the running engine's audio module, or nullptr.
    static AudioBackend* currentBackend();
    /// Seconds on the audio clock of the running engine.
    static double clock();

    AudioBackend& backend() { return *_backend; }
    void onPause(bool paused) override { _backend->pauseAll(paused); }

private:
    std::unique_ptr<AudioBackend> _backend;
};

} // namespace engine
