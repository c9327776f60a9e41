// Linked into a second set of Linux plug-ins in place of the real CPU switch.

#include "picture/cpu.h"

bool HasAvx2() { return false; }
