#pragma once
#include <vector>

#include "citygen/CityDistricts.h"

struct CityPlan;
struct CityArrays;

// A city of the recipe's size sends its ambulances, police cars and fire trucks from a
// station of each kind in every quarter of its land. Where a quarter has none of a kind, a
// 3 x 3 station in that quarter takes the place of the homes and parks nearest its middle
// whose centre lies two tiles from an ordinary road piece (the way the dispatch finds its road);
// the roads must already be written. The buildings it replaces leave the list.
void AddStationsToEveryQuarter(const CityPlan& plan, const CityArrays& city, std::vector<PlacedBuilding>& buildings);
