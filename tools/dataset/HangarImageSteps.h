#pragma once
#include <vector>

#include "dataset/DataSetStep.h"

// The hangar's and the screens it opens, in bmp/: the panoramas "dhangar.bmp" and
// "nhangar.bmp" with the things the hot spots of data/resources/106-hangar.hspt name drawn
// in their regions, the buttons "hdaybutn.bmp" and "hnitbutn.bmp"; the mission log's
// "mssnlog.bmp", "msnlog_b.bmp", "msnlog_s.bmp" and "mssn_btn.bmp"; the inventory's
// "invntory.bmp" and "invnchk.bmp".
void AddHangarImageSteps(std::vector<DataSetStep>& steps);
