#include "host/memory_blocks.h"

#include <cstring>

Reference NewMemoryBlockFromBytes(const Byte* bytes, int length) {
    if (!bytes || length <= 0) return nullptr;
    Reference block(newMemoryBlock(length));
    Byte* copy = block ? memoryBlockGetPtr(block.get()) : nullptr;
    if (!copy) return nullptr;
    std::memcpy(copy, bytes, length);
    return block;
}

bool IsKnownToBeShorter(REALobject block, Int64 length) {
    if (!memoryBlockGetSize.IsAvailable()) return false;
    const int size = memoryBlockGetSize(block);
    return size >= 0 && size < length;
}
