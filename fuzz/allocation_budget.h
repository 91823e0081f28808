#pragma once

#include <new>

namespace df::fuzz {

struct NotWorthTheTime : std::bad_alloc {};

// A few bytes can rightly describe a huge picture, and filling those would take all of the fuzzer's time.
// While this lives, such an allocation throws NotWorthTheTime. A runaway one still goes through and is a finding.
class AllocationBudget {
public:
    AllocationBudget();
    AllocationBudget(const AllocationBudget&) = delete;
    ~AllocationBudget();
};

}  // namespace df::fuzz
