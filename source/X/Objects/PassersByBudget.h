#pragma once

struct ViewerInfo;

// Passers-by past their budget (the most ambient people) fall asleep, the farthest from the
// viewer first. The crowd of a mission that ends and a crew left in the street join the
// passers-by whatever their number; near a player who stays in one place none of them would
// ever fall asleep out of range, and the pool would fill with them until a new mission
// found nobody to start.
void SleepPassersByOverBudget(const ViewerInfo& viewer);
