#pragma once

#include "host/entries.h"

// Each library's only export. Nothing of ours may call the host until this has run.
extern "C" void REALPluginMain(Resolver resolver);

// Registers what the plug-in offers. Each of the three plug-ins defines its own.
void PluginStartup();

inline double HostVersion = 0;
