#include "engine/core/Engine.h"
int main() { engine::Engine e; e.runFrames(1); return 0; }
