#pragma once
// An object template that a test registers for its own run only. Templates live in one process-wide
// registry, and the test programs run many tests in one process: a test's stand-in for a template
// the game lacks would otherwise stay behind and change what every later test builds.
#include "engine/core/Resources.h"

#include <string>

namespace testsupport
{

class ScopedTemplate
{
public:
    /// Registers the builder under the path, in place of what is registered there.
    ScopedTemplate(std::string path, engine::Resources::TemplateBuilder builder);
    /// Puts back what was registered under the path before, or nothing.
    ~ScopedTemplate();
    ScopedTemplate(const ScopedTemplate&) = delete;
    ScopedTemplate& operator=(const ScopedTemplate&) = delete;

private:
    std::string _path;
    engine::Resources::TemplateBuilder _previous;
};

} // namespace testsupport
