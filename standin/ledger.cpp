#include "standin/ledger.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "standin/watched.h"

namespace standin {
namespace {

const char* NameOf(Resource resource) {
    constexpr const char* names[] = {"object", "string", "picture lock", "heap block", "handle", "window"};
    return names[static_cast<int>(resource)];
}

}  // namespace

void Violation(const std::string& what) {
    std::fprintf(stderr, "violation: %s\n", what.c_str());
    std::abort();
}

void Ledger::Take(Resource resource, const void* which) { ++held_[resource][which]; }

void Ledger::Give(Resource resource, const void* which) {
    Require(resource, which);
    if (--held_[resource][which] == 0) held_[resource].erase(which);
}

void Ledger::Require(Resource resource, const void* which) const {
    if (!held_.contains(resource) || !held_.at(resource).contains(which)) {
        Violation(std::string("no such ") + NameOf(resource) + " is held");
    }
}

int Ledger::Held(Resource resource) const {
    return held_.contains(resource) ? static_cast<int>(held_.at(resource).size()) : 0;
}

std::string Ledger::Report() const {
    std::string report;
    for (const auto& [resource, things] : held_) {
        if (!things.empty()) report += std::to_string(things.size()) + " " + NameOf(resource) + "(s) ";
    }
    return report;
}

void Ledger::ExemptHeapBlocks() { exempt_.merge(held_[Resource::HeapBlock]); }

void Ledger::FreeExemptHeapBlocks() {
    for (const auto& [block, count] : std::exchange(exempt_, {})) real.GlobalFree(const_cast<void*>(block));
}

void Ledger::RefuseNth(int n, unsigned requests) {
    untilRefusal_ = n;
    refusable_ = requests;
}

bool Ledger::EndRefusal() { return std::exchange(untilRefusal_, 0) == 0; }

bool Ledger::Grants(Request request, std::uint64_t size) {
    const bool isDue = (refusable_ & request) != 0 && untilRefusal_ > 0 && --untilRefusal_ == 0;
    return !isDue && size <= largestGrant;
}

}  // namespace standin
