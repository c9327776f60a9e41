// The one CPU switch. The plug-ins are built for SSE2, and use AVX2 where the processor has it.
#pragma once

bool HasAvx2();

// Marks a function written with AVX2 intrinsics. Call it only when HasAvx2().
#define AVX2_ONLY [[gnu::target("avx2")]]

template <auto Kernel, class... Arguments>
[[gnu::target("avx2"), gnu::flatten]] auto CompiledForAvx2(Arguments... arguments) {
    return Kernel(arguments...);
}

// Calls a kernel in plain C++, which the compiler has vectorised once for SSE2 and once for AVX2.
// Arguments travel by value, since a byte store might change whatever lies behind a pointer.
// A kernel written on vector types is named twice: for 16-byte vectors, and for 32-byte ones.
template <auto Kernel, auto WideKernel = Kernel, class... Arguments>
auto Vectorised(Arguments... arguments) {
    return HasAvx2() ? CompiledForAvx2<WideKernel>(arguments...) : Kernel(arguments...);
}
