#pragma once
#include <vector>

#include "dataset/DataSetStep.h"

// The menus' and the career selection's pictures in bmp/: the main menu ("main1.bmp" to
// "main5.bmp"), the game-settings menu ("playmenu.bmp", "play_b.bmp", "play1.bmp"), the
// career selection ("career.bmp", "carsel.bmp") and its push button "buttonc.bmp".
void AddMenuImageSteps(std::vector<DataSetStep>& steps);
