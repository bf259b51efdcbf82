/*
 * Prints the local time in the argument's or the object's language, after the localized date and a
 * space when mWithDate is set.
 */
#include "Drovane/text/LocalizedTime.h"

#include <string>

#include "Drovane/text/LocalizedDate.h"

char* LocalizedTime::Format(char* buffer, int32_t language) const {
  int32_t shown = language ? language : mLanguage;
  std::string text;
  if (mWithDate) text = WriteLocalizedDate(LocalDate(), shown) + " ";
  text += WriteLocalizedTime(*this, shown);
  return CopyFormatted(text, buffer);
}
