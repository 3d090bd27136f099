// The user's editable pick lists (taglines, To names, subjects, find strings, save files,
// the twit list): entries kept in a storage, loaded from and saved to a text file in the
// configuration directory.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/pick_list_field.h"

namespace reading {

// Where the entries live: in memory, or for the tagline list in a file-backed array.
class PickListStorage {
 public:
  virtual ~PickListStorage() = default;
  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  // Appends at the end; false when the storage is full.
  virtual bool Append(const std::string& text) = 0;
  virtual void Put(int index, const std::string& text) = 0;
  // Moves the entries behind index down by one.
  virtual void Remove(int index) = 0;
  // Releases what the storage holds outside memory.
  virtual void Dispose() {}
};

// Entries in file order in memory.
class MemoryPickList : public PickListStorage {
 public:
  int Count() const override { return static_cast<int>(entries_.size()); }
  std::string Get(int index) const override { return entries_[index]; }
  bool Append(const std::string& text) override;
  void Put(int index, const std::string& text) override { entries_[index] = text; }
  void Remove(int index) override;

 private:
  std::vector<std::string> entries_;
};

constexpr size_t kMaxPickLineLength = 255;

class PickList : public ui::PickListSource {
 public:
  // fileName is the full path of the list's file; an upper-case list upper-cases its
  // entries and every text it is given.
  PickList(std::string fileName, bool upperCase, std::unique_ptr<PickListStorage> storage);
  ~PickList() override;
  PickList(const PickList&) = delete;
  PickList& operator=(const PickList&) = delete;

  // Reads the file up to a final Ctrl-Z: blank lines skipped, whole numbers before the
  // first entry taken as Position, duplicates kept. A missing file gives an empty list.
  void Load();
  // Deletes the file of an empty list; rewrites it when the entries changed, keeping the
  // lines the storage could not hold whole (too long, past its capacity) as they were;
  // when only Position changed, only the position line is rewritten. Write errors are
  // not reported.
  void Save();
  // Saves and releases the storage.
  void Close();

  // Exact comparison with any entry.
  bool Contains(const std::string& text) const;
  // Some entry begins with prefix and the rest of it occurs in the upper-cased text; an
  // entry that is the prefix alone never matches ("S:" + word for the twit list).
  bool PrefixMatch(const std::string& prefix, const std::string& text) const;
  // Appends; with noDuplicates nothing happens when the list contains the text. False
  // when the storage is full.
  bool Add(const std::string& text, bool noDuplicates);
  void Replace(int index, const std::string& text);
  // Lowers Position to the new last entry when it would point past the end.
  void Delete(int index);

  const std::string& FileName() const { return fileName_; }
  bool UpperCase() const { return upperCase_; }
  bool Changed() const { return changed_; }
  int PositionAtLoad() const { return positionAtLoad_; }

  // ui::PickListSource.
  int Count() const override { return storage_->Count(); }
  std::string Entry(int index) const override { return storage_->Get(index); }
  int Position() const override { return position_; }
  void SetPosition(int index) override { position_ = index; }
  bool Pick(const std::string& fieldText, const ui::PickListPlacement& placement,
            const std::string& title, std::string& chosen) override;

  std::string FindText;  // last text searched with Alt-F in this list

 private:
  std::string Prepared(const std::string& text) const;
  void ClampPosition();
  // Appends a line read from the file, remembering what the storage cannot hold.
  void Keep(const std::string& line);
  std::string FileText() const;
  std::string PositionedFileText() const;

  std::string fileName_;
  bool upperCase_;
  std::unique_ptr<PickListStorage> storage_;
  int position_ = 0;
  int positionAtLoad_ = 0;
  bool changed_ = false;
  bool closed_ = false;
  // File lines the storage holds cut, by the cut text; file lines past its capacity.
  std::multimap<std::string, std::string> cutLines_;
  std::vector<std::string> beyondStorage_;
};

}  // namespace reading
