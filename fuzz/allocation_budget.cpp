/*
 * Replaces the program's global new and delete with malloc and free, and has plain new refuse the
 * sizes between two bounds while a budget lives on the thread.
 */
#include "fuzz/allocation_budget.h"

#include <cstdlib>

namespace df::fuzz {
namespace {

constexpr std::size_t kSlowSize = std::size_t{1} << 20;
constexpr std::size_t kRunawaySize = std::size_t{512} << 20;  // as -malloc_limit_mb in run.sh

// A flag and not a count: the end of an inner budget would also end an outer one.
thread_local bool budget_holds = false;

}  // namespace

AllocationBudget::AllocationBudget() {
    budget_holds = true;
}

AllocationBudget::~AllocationBudget() {
    budget_holds = false;
}

}  // namespace df::fuzz

void* operator new(std::size_t size) {
    using namespace df::fuzz;
    // Both bounds are strict: 1 MiB passes, 2 MiB throws, and 512 MiB goes on to malloc.
    if (budget_holds && size > kSlowSize && size < kRunawaySize) throw NotWorthTheTime();
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
