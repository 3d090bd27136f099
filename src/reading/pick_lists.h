// The six pick lists of the reader: created and loaded at start-up, saved at the end,
// edited through the Alt-P chooser.
#pragma once
#include <string>

#include "reading/pick_list.h"

namespace reading {

enum class PickListId { kTaglines, kTo, kSubject, kFind, kSave, kTwits };
constexpr int kPickListCount = 6;

// File, case and the editor's place of each list.
struct PickListInfo {
  const char* fileName;  // inside the configuration directory
  bool upperCase;
  const char* title;
  int row;
  int col;
  int width;
};
const PickListInfo& PickListDetails(PickListId id);

// Creates the six lists from the files in config::ConfigDirectory (the tagline list in
// its file-backed array), adds defaultSaveEntry to an empty save list (the configuration
// directory + "SAVE.TXT") and makes Alt-P and Alt-F2 open the chooser. Called once at start-up.
void LoadPickLists(const std::string& defaultSaveEntry);
// Saves and releases the six lists. Called at program end; does nothing before
// LoadPickLists.
void SavePickLists();
bool PickListsLoaded();

// One of the loaded lists (LoadPickLists must have run).
PickList& ThePickList(PickListId id);

// Alt-P: a choice menu of the six lists, each opening its editor, until Esc.
void PickListChooser();

}  // namespace reading
