#pragma once

// The world step's move of every effect: the launch lock runs down, then each pool's live
// records fly, hit, rest and end.
void EffectsTick();
