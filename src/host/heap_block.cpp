#include "host/heap_block.h"

#include <windows.h>

void* AllocateZeroedBytes(int size) { return GlobalAlloc(GMEM_ZEROINIT, size); }

void FreeHeapBlock::operator()(void* block) const { GlobalFree(block); }
