/*
 * Macros are expanded in the path's shown spelling, and the result is then turned back into
 * file-system spelling against the original path.
 */
#include "ui/path_field.h"

#include "ui/pick_list_field.h"

namespace ui {

std::string ExpandPathMacros(const std::string& path) {
  return platform::TypedFileName(ExpandPickListMacros(platform::ShownFileName(path)), path);
}

}  // namespace ui
