/*
 * Swaps a template for the object's lifetime.
 */
#include "support/ScopedTemplate.h"

#include <utility>

namespace testsupport
{

ScopedTemplate::ScopedTemplate(std::string path, engine::Resources::TemplateBuilder builder)
    : _path(std::move(path)), _previous(engine::Resources::takeTemplate(_path))
{
    engine::Resources::registerTemplate(_path, std::move(builder));
}

ScopedTemplate::~ScopedTemplate()
{
    engine::Resources::takeTemplate(_path);
    // An empty previous builder means the path had no template, so it ends up unregistered again.
    if (_previous)
        engine::Resources::registerTemplate(_path, std::move(_previous));
}

} // namespace testsupport
