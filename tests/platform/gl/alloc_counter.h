#pragma once
// Counts C++ heap allocations (operator new) made while counting is on, for tests that check a
// steady frame allocates nothing. The GL driver's own C allocations are not seen.
namespace testkit {

void StartCountingAllocations();
// Stops counting and returns how many allocations were made since the start.
int StopCountingAllocations();

}  // namespace testkit
