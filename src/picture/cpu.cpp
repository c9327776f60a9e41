#include "picture/cpu.h"

bool HasAvx2() { return __builtin_cpu_supports("avx2"); }
