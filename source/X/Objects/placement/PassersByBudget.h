#pragma once
#include <cstdint>

struct ViewerInfo;

// The sleepers a mission's start may need: a riot's six and the crews sent to it.
constexpr int32_t kMissionReserve = 10;

// When fewer than kMissionReserve people of the pool sleep, passers-by past their budget (the
// most ambient people) fall asleep, the farthest from the viewer first, until the reserve
// sleeps again. The crowd of a mission that ends and a crew left in the street join the
// passers-by whatever their number; near a player who stays in one place none of them would
// ever fall asleep out of range, and the pool would fill with them until a new mission found
// nobody to start. While the pool keeps its reserve the passers-by are left alone: the special
// buildings' people started beyond the budget change nothing of the city's play.
void SleepPassersByOverBudget(const ViewerInfo& viewer);
