// Zero-filled memory from the process heap.
#pragma once

#include <memory>

#include "host/types.h"

struct FreeHeapBlock {
    void operator()(void* block) const;
};

template <class Element>
using HeapBlock = std::unique_ptr<Element[], FreeHeapBlock>;

void* AllocateZeroedBytes(int size);

// Nil when the heap refuses, or when the block would be 2 GiB or more.
template <class Element>
HeapBlock<Element> AllocateZeroed(Int64 count) {
    constexpr Int64 elementSize = sizeof(Element);
    if (count < 0 || count > INT32_MAX / elementSize) return nullptr;
    return HeapBlock<Element>(
        static_cast<Element*>(AllocateZeroedBytes(static_cast<int>(count * elementSize))));
}
