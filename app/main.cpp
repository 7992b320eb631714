/*
 * Parses the arguments, runs the App and gives the exit status: 2 for a bad command line, 0 for
 * help, otherwise what App::run() answers.
 */
#include "app/App.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    std::string error;
    auto options = app::AppOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options)
    {
        std::fprintf(stderr, "ravelwick: %s\n%s", error.c_str(), app::AppOptions::usage());
        return 2;
    }
    if (options->help)
    {
        std::printf("%s", app::AppOptions::usage());
        return 0;
    }
    try
    {
        app::App application(*options);
        return application.run();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "ravelwick: ended by an exception: %s\n", e.what());
    }
    catch (...)
    {
        std::fprintf(stderr, "ravelwick: ended by an exception that is no std::exception\n");
    }
    // Reached only after one of the catches, as the try block itself returns.
    return 1;
}
