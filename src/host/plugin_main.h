#pragma once

#include "host/entries.h"

// Each library's only export. The host calls it once, before anything else.
extern "C" void REALPluginMain(Resolver resolver);

// Registers what the plug-in offers. Each of the three plug-ins defines its own.
void PluginStartup();

inline double HostVersion = 0;
