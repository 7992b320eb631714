#pragma once
// Installs the foundation's own implementations of the neutral interfaces that later code reads:
// the obscured preference store (ISecurePlayerPrefs over SecurePlayerPrefs) and the name generator
// (INameGenerator over NameGenerator). Once per running engine; calling it again does nothing.
void installFoundationServices();
