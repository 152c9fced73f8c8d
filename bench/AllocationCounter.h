#pragma once
// Counts every heap allocation of the benchmark program (the global operator new is replaced in
// AllocationCounter.cpp), so a benchmark can report allocations per frame.

#include <cstdint>

namespace bench {

uint64_t AllocationCount();

}  // namespace bench
