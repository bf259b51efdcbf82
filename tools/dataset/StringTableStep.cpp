/*
 * Builds the string table from strings.txt in a source folder, then adds each career city's name
 * from that city's recipe under its text id. The check runs the same read and parse and discards
 * the table; the write also saves it.
 */
#include "dataset/StringTableStep.h"

#include "Drovane/text/StringTable.h"
#include "citygen/CityRecipe.h"
#include "dataset/StringSource.h"
#include "platform/files/FileHandle.h"
#include "platform/files/WholeFile.h"
#include "platform/system/Process.h"
#include "game/career/CareerTable.h"

namespace {

// The career cities' names are the names the city generator builds them under, so the
// career screen names the city the player then flies over.
bool AddCareerCityNames(StringTable& table, std::string& error) {
  for (int row = 0; row < kCareerCityCount; ++row) {
    const auto id = static_cast<uint32_t>(CareerCityTextId(row));
    // When Add returns false the step fails, naming the id and the career row.
    if (!table.Add(id, CareerRecipe(row).name))
      return error = "string " + std::to_string(id) + " is career city " + std::to_string(row) +
                     "'s name, which its recipe gives", false;
  }
  return true;
}

bool ReadStringTable(const std::string& sourceFolder, StringTable& table, std::string& error) {
  std::string source;
  if (!platform::ReadWholeFile(platform::ToGamePath(sourceFolder + "/strings.txt"), source))
    return error = "cannot be read", false;
  // The source is parsed first, so its errors are reported before any career name is added.
  return ParseStringSource(source, table, error) && AddCareerCityNames(table, error);
}

}  // namespace

bool CheckStringTableStep(const std::string& sourceFolder, std::string& error) {
  StringTable table;
  return ReadStringTable(sourceFolder, table, error);
}

bool WriteStringTableStep(const std::string& sourceFolder, const std::string& outputPath, std::string& error) {
  StringTable table;
  if (!ReadStringTable(sourceFolder, table, error)) return false;
  if (!table.Save(platform::ToGamePath(outputPath))) return error = "cannot write the table", false;
  return true;
}
