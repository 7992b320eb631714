#pragma once
// Text colours that read on the panel they stand on: a text left at the default black whose own
// panel (the nearest plain-coloured image above it) is dark is drawn white instead, where white
// has the higher contrast against that panel's colour.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class TextOnPanel
{
public:
    /// Walks every Text below `root` (inactive ones too) and lightens those that need it.
    static void lightenOnDarkPanels(engine::GameObject& root);
    /// The same below every root of the scene (at the end of its builder).
    static void lightenOnDarkPanels(engine::Scene& scene);
};
