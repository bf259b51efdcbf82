#pragma once
#include <set>
#include <string>
#include <vector>

#include "imagefiles/GamePalette.h"
#include "support/TextContrast.h"
#include "support/TextFit.h"

// What is wrong with the texts a window tree drew, one line each, named by the text: those
// that do not fit their rectangles and, when a least contrast is given, those that do not
// read against what lies under them (a disabled button's caption left out). A least
// contrast of 0 checks the fit alone.
inline std::set<std::string> TextFaults(const std::vector<TextDrawing>& drawings, GraphicWindow& tree,
                                        double leastContrast = 4.5) {
  const std::vector<ButtonStrip> strips = ButtonStrips(tree);
  std::set<std::string> faults;
  for (const TextDrawing& drawing : drawings) {
    if (IsBlankText(drawing.text)) continue;
    const std::string overflow = TextOverflow(drawing);
    if (!overflow.empty()) faults.insert("\"" + drawing.text + "\": " + overflow);
    if (leastContrast <= 0 || IsDisabledCaption(drawing, strips)) continue;
    const std::string faint = TextContrastFault(drawing, GamePalette(), leastContrast);
    if (!faint.empty()) faults.insert("\"" + drawing.text + "\": " + faint);
  }
  return faults;
}
