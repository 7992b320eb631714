/*
 * Walks the argument list once, left to right, and fills an AppOptions. The helpers at the top
 * check the text of one value and answer false on a bad one; the loop in parse() words the message
 * and gives up at the first mistake. Numbers and key names are checked here, but whether a folder
 * can be used or a tap's path names an object shows only in the run.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace app
{
namespace
{
// from_chars stops at the first character that does not fit, so the test of ptr refuses "2.5s". It
// also reads "inf" and "nan", which isfinite keeps out. On false, out may already hold the refused
// number, such as -1.
bool parseDouble(const std::string& text, double& out)
{
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out) && out >= 0.0;
}

// "1.5" fails because reading stops at the point, and a number too large for int fails through ec.
// 0 passes: App::finished() is then true before the first frame.
bool parseInt(const std::string& text, int& out)
{
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

/// The keys a tester can press by name; Escape is the Android back key.
std::optional<engine::Key> keyNamed(const std::string& name)
{
    // Names match exactly, so "escape" is refused. The usage text and the message for --key list
    // these same names and must follow a change here.
    const std::pair<const char*, engine::Key> keys[] = {
        {"Escape", engine::Key::Escape}, {"Return", engine::Key::Return}, {"Space", engine::Key::Space}};
    for (const auto& [known, key] : keys)
        if (name == known)
            return key;
    return std::nullopt;
}

bool parseKey(const std::string& text, ScheduledKey& key)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    const std::optional<engine::Key> named = keyNamed(text.substr(colon + 1));
    if (!named)
        return false;
    key.key = *named;
    return parseDouble(text.substr(0, colon), key.atSeconds);
}

bool parseTap(const std::string& text, ScheduledTap& tap)
{
    // Splitting at the first colon lets a path hold colons of its own: "2.5:Canvas/A:B" gives 2.5
    // and "Canvas/A:B".
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size())
        return false;
    tap.path = text.substr(colon + 1);
    return parseDouble(text.substr(0, colon), tap.atSeconds);
}
} // namespace

// The 30 s in the last line repeats App::kNoDisplaySeconds, so the two must change together. The
// text ends with a newline because main prints it as it is.
const char* AppOptions::usage()
{
    return "usage: ravelwick [--headless] [--seconds S | --frames N] [--data-dir DIR] [--screenshot FILE]\n"
           "                 [--tap SECONDS:PATH ...] [--key SECONDS:KEY ...] [--log-level LEVEL]\n"
           "                 [--link URL] [--print-tree]\n"
           "  --headless         run without a window at a fixed frame time of 1/60 s\n"
           "  --seconds S        stop after S seconds of game time\n"
           "  --frames N         stop after N frames\n"
           "  --data-dir DIR     keep preferences and save files in DIR\n"
           "  --screenshot FILE  write the last frame as PNG\n"
           "  --tap SECONDS:PATH tap the object at the scene path PATH after SECONDS of game time\n"
           "  --key SECONDS:KEY  press the key (Escape: the back key, Return, Space) after SECONDS of game time\n"
           "  --log-level LEVEL  show log lines from LEVEL on: debug, info, warning (the default) or error\n"
           "  --link URL         the app was opened through this link (its query parameters reach the\n"
           "                     invites SDK, as \"requestor_userid=77&$first_match_link=true\")\n"
           "  --print-tree       when the run ends, print every object path of the loaded scenes with its\n"
           "                     marks: A active (or .), I interactable widget (or .)\n"
           "  Without a display a window run plays 30 s headless and writes its last frame to the data folder.\n";
}

// Expects the arguments without the program's name. --help does not end the loop, so a mistake
// after it still wins over the help text.
std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string& error)
{
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // Moves i past the value, so the loop does not read it as an option. Whatever comes next
        // is taken: "--data-dir --headless" names a folder "--headless".
        auto value = [&](std::string& out)
        {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--print-tree")
            options.printTree = true;
        else if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--seconds")
        {
            double s = 0;
            // The comma sets error first and then gives std::nullopt as the result; the other
            // refusals work the same way.
            if (!value(v) || !parseDouble(v, s))
                return error = "--seconds takes a number of seconds", std::nullopt;
            options.seconds = s;
        }
        else if (arg == "--frames")
        {
            int n = 0;
            if (!value(v) || !parseInt(v, n))
                return error = "--frames takes a whole number", std::nullopt;
            // May stand beside --seconds; the run then ends at whichever limit is reached first.
            options.frames = n;
        }
        else if (arg == "--data-dir")
        {
            if (!value(v) || v.empty())
                return error = "--data-dir takes a folder", std::nullopt;
            options.dataDir = v;
        }
        else if (arg == "--screenshot")
        {
            if (!value(v) || v.empty())
                return error = "--screenshot takes a file name", std::nullopt;
            options.screenshot = v;
        }
        else if (arg == "--link")
        {
            if (!value(v) || v.empty())
                return error = "--link takes a URL", std::nullopt;
            options.link = v;
        }
        else if (arg == "--tap")
        {
            ScheduledTap tap;
            if (!value(v) || !parseTap(v, tap))
                return error = "--tap takes SECONDS:PATH, for example 2.5:Canvas/StartButton", std::nullopt;
            // App::runFrame plays the taps in this order, not by time: with "--tap 5:A --tap 2:B",
            // B waits behind A and both are tapped at 5 s.
            options.taps.push_back(tap);
        }
        else if (arg == "--key")
        {
            ScheduledKey key{};
            if (!value(v) || !parseKey(v, key))
                return error = "--key takes SECONDS:KEY with KEY Escape, Return or Space, for example 3:Escape",
                       std::nullopt;
            options.keys.push_back(key);
        }
        else if (arg == "--log-level")
        {
            // The assignment yields the optional itself, so the ! asks whether the name was known,
            // not whether the level's value is zero.
            if (!value(v) || !(options.logLevel = engine::Log::levelNamed(v)))
                return error = "--log-level takes debug, info, warning or error", std::nullopt;
        }
        else
            return error = "unknown argument: " + arg, std::nullopt;
    }
    return options;
}

} // namespace app
