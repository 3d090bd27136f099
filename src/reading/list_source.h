// What a list window needs to know about its items. ItemList is the usual source; the
// pick lists supply their own (the tagline list lives on disk).
#pragma once
#include <string>

namespace reading {

class ListSource {
 public:
  virtual ~ListSource() = default;

  virtual int Count() const = 0;
  // The highlight rests only on selectable items.
  virtual bool Selectable(int index) const = 0;
  // Meaning chosen by the list's user (conference has messages, message unread); Tab and
  // Shift-Tab stop only where both flags are set.
  virtual bool SecondFlag(int index) const = 0;
  // Upper-case letter that jumps to the item, 0 for none.
  virtual char HotKey(int index) const = 0;
  virtual std::string Text(int index) const = 0;
  // Text holds UTF-8 (else CP437).
  virtual bool Utf8(int) const { return false; }

  // Set when items were added, removed or replaced: the next draw repaints every row.
  virtual bool Changed() const = 0;
  virtual void ClearChanged() = 0;

  bool BothFlags(int index) const { return Selectable(index) && SecondFlag(index); }
};

}  // namespace reading
