#include "ui/help_texts.h"

namespace ui {

const char* HelpText(int context) {
  if (context < 1 || context > 97) return nullptr;
  return "Help is being written.";
}

}  // namespace ui
