// What the conference window shows beside a conference name at 80 columns.
#pragma once
#include <string>

#include "platform/memory_screen.h"
#include "reading/conference_window.h"
#include "ui/text_utilities.h"

namespace reading {

// The counts beside the first "name " on the screen ("3/4"); empty when it is not shown.
inline std::string CountsBeside(const platform::MemoryScreen& screen, const std::string& name) {
  const auto [row, col] = screen.Find(name + " ");
  if (row < 0) return "";
  const size_t after = static_cast<size_t>(col) + name.size();
  return ui::Trim(screen.RowText(row).substr(after, kTodaysNameWidth + kTodaysCountWidth - name.size()));
}

}  // namespace reading
