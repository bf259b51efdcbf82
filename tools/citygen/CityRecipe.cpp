/*
 * Builds the recipes for the fixed showcase city and for the career's 31 cities. Each career
 * city's settings are derived from its index: its row of eight sets the density and how wild the
 * coast is, and its column moves the coast, the river, the inlet and the hills.
 */
#include "citygen/CityRecipe.h"

#include <string>

CityRecipe PenglandRecipe() {
  CityRecipe recipe;
  recipe.name = "Pengland";
  recipe.seed = 1995;
  recipe.showcase = true;
  recipe.stationsInEveryQuarter = true;
  return recipe;
}

CityRecipe CareerRecipe(int index) {
  static const char* const kNames[] = {"Ashford",  "Brightwater", "Calder",   "Dunmore",   "Eastmere",  "Fallow Bay",
                                       "Glenholm", "Harrowgate",  "Ivybridge", "Jessop",   "Kingsreach", "Larkfield",
                                       "Marlow",   "Northcote",   "Oldcastle", "Pinewick", "Queensport", "Redhaven",
                                       "Saltmarsh", "Thornbury",  "Upwell",   "Valemouth", "Westerby",  "Yarrow",
                                       "Zennor",   "Ambleside",   "Burnham",  "Coldharbour", "Deepdale", "Elmstead",
                                       "Foxley"};
  // Adding a name needs kCareerCityCount raised with it.
  static_assert(sizeof kNames / sizeof kNames[0] == kCareerCityCount);
  CityRecipe recipe;
  // Index 13 gives row 1 and column 5: density 1, coastX 106 + 2 + 1 = 109, river 5, inlet 3,
  // hills on and seed 8704. Rows 2 and 3 both take density 2.
  int row = index / 8, column = index % 8;
  recipe.name = kNames[index];
  recipe.seed = 7001u + 131u * static_cast<uint32_t>(index);
  // The first row is villages on a straight coast; each row is denser and its coast wilder.
  recipe.density = row == 0 ? 0 : row == 1 ? 1 : 2;
  recipe.coastWobble = row;
  recipe.coastX = 106 + (column % 4) * 2 + row;
  recipe.riverWidth = 3 + column % 3;
  recipe.inletWidth = 3 + (column + row) % 3;
  // Columns 3 and 7 are the flat ones.
  recipe.hills = column % 4 != 3;
  return recipe;
}
