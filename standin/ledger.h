// Keeps count of what the plug-ins hold, and refuses their requests when a test says so.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace standin {

// A plug-in has broken the rules of the host or of Windows. Says how, and ends the program.
[[noreturn]] void Violation(const std::string& what);

// The things that a plug-in can hold and must give back.
enum class Resource { Object, String, PictureLock, HeapBlock, Handle, Window };

// The requests that can be refused. As flags, so that several can be named at once.
enum Request : unsigned {
    HeapRequest = 1,
    FileRequest = 2,
    WindowRequest = 4,
    HostRequest = 8,
    AnyRequest = 15,
};

class Ledger {
public:
    void Take(Resource resource, const void* which);
    void Give(Resource resource, const void* which);
    void Require(Resource resource, const void* which) const;
    int Held(Resource resource) const;

    // Everything that is held, in words; empty when nothing is.
    std::string Report() const;

    // What the plug-ins have allocated so far they keep for good. It no longer counts, and is freed when they
    // have been unloaded.
    void ExemptHeapBlocks();
    void FreeExemptHeapBlocks();

    // Refuses the n-th request of these kinds from now on, counting from 1, and no other.
    void RefuseNth(int n, unsigned requests = AnyRequest);

    // Takes back a refusal that has not come to pass, and tells whether it had.
    bool EndRefusal();

    // Asked before each request is served. `size` is the memory or disk that it would take.
    bool Grants(Request request, std::uint64_t size = 0);

    std::uint64_t largestGrant = UINT64_MAX;

    // While this is set, it is the time in milliseconds, and each reading moves it on by `clockStep`.
    std::optional<std::uint32_t> clock;
    std::uint32_t clockStep = 0;

    int windowsMapped = 0;
    std::uint64_t largestWindow = 0;
    std::uint64_t lastWindowOffset = 0;
    std::uint64_t heapBytesTaken = 0;

private:
    std::map<Resource, std::map<const void*, int>> held_;
    std::map<const void*, int> exempt_;
    int untilRefusal_ = 0;
    unsigned refusable_ = 0;
};

inline Ledger ledger;

}  // namespace standin
