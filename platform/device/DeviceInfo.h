#pragma once
// What the game asks about the device: platform, app version, model, operating system, memory.
#include <cstdint>
#include <string>

namespace platform
{

class DeviceInfo
{
public:
    /// The version of this build, as the game reports it to its server.
    static constexpr const char* kAppVersion = "1.0.0";
    static constexpr const char* kPlatformName = "Linux";

    static std::string platformName() { return kPlatformName; }
    /// This build never runs on Android; game code that branches on it takes the desktop way.
    static constexpr bool isAndroid() { return false; }
    static std::string appVersion() { return kAppVersion; }
    /// The machine's product name from its firmware tables, else the processor architecture.
    static std::string deviceModel();
    /// Tests stand in for the device's model with this text (empty: the machine's own again).
    static void setDeviceModelForTests(std::string model);
    /// The distribution's name and the kernel release, e.g. "Debian GNU/Linux 12 (bookworm) (6.1.0)".
    static std::string operatingSystem();
    /// Whole megabytes of main memory.
    static int systemMemoryMegabytes();
    /// The device's user-visible name: the machine's host name ("Unknown" when it has none).
    static std::string deviceName();
    /// The engine's kind of device: this build runs on desktops only.
    static std::string deviceType() { return "Desktop"; }
    /// Whole megabytes of the graphics card's own memory, from the kernel's DRM tables; 0 when no
    /// card reports it (integrated graphics share the main memory).
    static int graphicsMemoryMegabytes();
    /// The largest texture side the game's renderer takes (SDL's software renderer draws here).
    static int maxTextureSize() { return kMaxTextureSize; }
    static constexpr int kMaxTextureSize = 16384;
};

} // namespace platform
