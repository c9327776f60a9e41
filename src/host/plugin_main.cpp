#include "host/plugin_main.h"

namespace {

void REALGetRBVersion() {
    Entry<double()> entry{"REALGetRBVersion"};
    if (entry.IsAvailable()) HostVersion = entry();
}

}  // namespace

extern "C" void REALPluginMain(Resolver resolver) {
    EntryResolver = resolver;
    Entry<void(int)>{"RegisterPluginVersion"}(PluginVersion);
    REALGetRBVersion();
    PluginStartup();
}
