/*
 * Settles the work directory from the WORK setting, NODE and the start-up directory, refuses it
 * when it is the root, a protected directory or not writable, and makes it current. Lock, Clean
 * and Remove then work on WorkDirectory or the current directory that this leaves. Each failure on
 * the first try goes through FailOrRetry, which falls back to the default name once.
 */
#include "flow/work_directory.h"

#include "config/config_location.h"
#include "platform/environment.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "ui/fatal_error.h"
#include "ui/file_utilities.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/user_paths.h"

namespace flow {

std::string WorkDirectory;

namespace {

constexpr const char* kAssignedDefault = "~~Work directory assigned to QX$WORK";

// The work directory as messages show it.
std::string ShownWorkDirectory() { return platform::ShownFileName(WorkDirectory); }

// The first try's failure is a warning and a second try with the default name; the
// second try's is fatal.
bool FailOrRetry(bool retrying, const std::string& warning, const std::string& fatal) {
  // On the second try the fatal error ends the program; false is returned only if FatalError comes
  // back.
  if (retrying) {
    ui::FatalError(fatal);
    return false;
  }
  ui::ShowMessage(warning + kAssignedDefault, ui::kWarningTitle);
  // The WORK setting itself is overwritten, so the retry and later reads of WORK see the default
  // name; the retry passes true, so this fallback happens at most once.
  ui::TheSettings.WORK = kDefaultWorkDirectory;
  return ResolveWorkDirectory(true);
}

std::string CreateFailureText(int code) {
  return ui::IoErrorText(code) + ": Could not create " + ShownWorkDirectory() + " directory";
}

bool EnterStartupDirectory() {
  // An empty start-up directory leaves the current directory as it was and gives false.
  bool entered = !ui::StartupDirectory().empty() &&
                 platform::ChangeDirectory(ui::StartupDirectory()) == platform::kIoOk;
  ui::ClearIoErrors();
  return entered;
}

bool IsRootDirectory() {
  std::string real;
  // RealPath resolves links, so a directory that is a link to "/" also counts as root; a failed
  // lookup counts as not root.
  bool root = platform::RealPath(".", real) == platform::kIoOk && real == "/";
  ui::ClearIoErrors();
  return root;
}

std::string RealDirectory(const std::string& path) {
  std::string real;
  platform::RealPath(path, real);
  ui::ClearIoErrors();
  return real;
}

// Why the current directory must not be the work directory, which is emptied whenever a
// packet is opened: it holds the user's own files. Empty when it may be.
std::string ProtectedDirectoryReason() {
  const std::string current = RealDirectory(".");
  // True when directory, resolved by FullPath against the current real path, gives that same path;
  // an empty setting never matches.
  const auto names = [&](const std::string& directory) {
    return !directory.empty() && platform::FullPath(directory, current) == current;
  };
  if (names(ui::StartupDirectory())) return "the directory ORVO was started in";
  if (names(platform::HomeDirectory())) return "your home directory";
  if (names(ui::QwkDirectory())) return "the QWK directory";
  // A relative REP lies under the work directory and is refused on its own.
  const std::string rep = ui::RepSettingDirectory();
  if (!rep.empty() && rep.front() == '/' && names(rep)) return "the REP directory";
  if (names(config::ConfigDirectory) || ui::FileExists("CONFIG.QX")) return "the directory of CONFIG.QX";
  if (ui::FileExists("????????.Q??") || ui::FileExists("*.REP")) return "a directory that holds packets";
  return "";
}

}  // namespace

// With WORK "%QXTMP%" and QXTMP unset or empty, the text %QXTMP% itself is used; a name of "/"
// keeps its slash because only names longer than one character are trimmed.
std::string WorkDirectoryName(const std::string& work) {
  std::string name = work;
  if (work.size() >= 2 && work.front() == '%' && work.back() == '%') {
    std::string value = platform::GetEnvironment(work.substr(1, work.size() - 2));
    if (!value.empty()) name = value;
  }
  name = ui::ExpandHome(name);
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  return name;
}

bool ResolveWorkDirectory(bool retrying) {
  std::string& work = ui::TheSettings.WORK;
  if (work.empty()) work = kDefaultWorkDirectory;
  // NODE is appended with no separator: WORK "QX$WORK" with NODE "2" gives "QX$WORK2", so each
  // node gets its own directory.
  WorkDirectory = WorkDirectoryName(work) + platform::GetEnvironment("NODE");
  EnterStartupDirectory();  // a relative name lies under the start-up directory

  // Access denied is also the answer when the directory exists already.
  platform::MakeDirectory(WorkDirectory);
  if (ui::CheckIo() && ui::LastIoError() != platform::kIoAccessDenied) {
    int code = ui::LastIoError();
    return FailOrRetry(retrying,
                       ui::IoErrorText(code) + "~Could not create~" + ShownWorkDirectory() + "~directory",
                       CreateFailureText(code));
  }
  platform::ChangeDirectory(WorkDirectory);
  // A directory that exists but cannot be entered is fatal at once, even on the first try, with no
  // fallback to the default.
  if (ui::CheckIo()) {
    ui::FatalError(ui::LastIoErrorText() + ": Could not change to " + ShownWorkDirectory() + " directory");
    return false;
  }
  if (IsRootDirectory()) {
    return FailOrRetry(retrying, "Root directory not allowed as work directory",
                       CreateFailureText(platform::kIoAccessDenied));
  }
  // This runs after the change of directory, so "." and the FileExists patterns look at the work
  // directory itself.
  const std::string reason = ProtectedDirectoryReason();
  ui::ClearIoErrors();
  if (!reason.empty()) {
    return FailOrRetry(retrying,
                       "Work directory~" + ui::BoxFileName(WorkDirectory) + "~is " + reason +
                           ".~Its files would be erased whenever a packet is opened.",
                       "Work directory " + ShownWorkDirectory() + " is " + reason);
  }
  // Packets are unpacked here: a directory the user may not write to is no use.
  if (!platform::IsWritable(".")) {
    ui::ClearIoErrors();
    return FailOrRetry(retrying,
                       ui::IoErrorText(platform::kIoAccessDenied) + "~Could not create~" +
                           ShownWorkDirectory() + "~directory",
                       CreateFailureText(platform::kIoAccessDenied));
  }
  ui::SetWorkDirectoryPath(RealDirectory("."));
  return true;
}

bool LockWorkDirectory(platform::DirectoryLock& lock) {
  // Any result other than kInUse counts as success, so a lock that could not be taken at all still
  // lets the run go on.
  if (lock.Lock(".") != platform::DirectoryLock::Result::kInUse) return true;
  ui::ShowMessage("Another copy of ORVO is using the work directory~" + ShownWorkDirectory() +
                      "~To run several copies at once, give each one~its own NODE environment "
                      "variable or WORK setting.",
                  ui::kErrorTitle);
  return false;
}

void RefuseRepInWorkDirectory() {
  std::string& rep = ui::TheSettings.REP;
  if (rep.empty() || !ui::LiesInWorkDirectory(rep)) return;
  ui::ShowMessage("The REP directory~" + ui::BoxFileName(rep) + "~lies in the work directory~" +
                      ShownWorkDirectory() +
                      "~which is emptied whenever a packet is opened.~Reply packets are written "
                      "beside their packets instead.",
                  ui::kErrorTitle);
  rep.clear();
}

bool CleanWorkDirectory() {
  std::string remembered;
  // The current directory is remembered and made current again at the end, so callers keep their
  // place.
  platform::GetCurrentDirectory(remembered);
  // Entered before the work directory so that a relative WorkDirectory resolves under the start-up
  // directory, as in ResolveWorkDirectory.
  EnterStartupDirectory();
  platform::ChangeDirectory(WorkDirectory);
  if (ui::CheckIo()) {
    ui::FatalError("Could not change to " + ShownWorkDirectory() + " directory (probably was deleted)!");
    return false;
  }
  // Errors from single deletions are cleared; what is left over is found by checking the directory
  // again instead.
  ui::DeleteFiles("*.*");
  ui::ClearIoErrors();
  if (WorkDirectoryHasFiles()) {
    ui::ShowMessage("Files left in~" + ShownWorkDirectory() + "~directory", ui::kWarningTitle);
  }
  if (!remembered.empty()) platform::ChangeDirectory(remembered);
  ui::ClearIoErrors();
  return true;
}

bool WorkDirectoryHasFiles() { return ui::FileExists("*.*"); }

void RemoveWorkDirectory(bool preserved) {
  // Leaving for "/" first puts the process outside the work directory even when there is no
  // start-up directory to enter.
  platform::ChangeDirectory("/");
  EnterStartupDirectory();
  platform::RemoveDirectory(WorkDirectory);
  if (ui::CheckIo() && !preserved) {
    ui::ShowMessage(ui::LastIoErrorText() + "~Could not remove~" + ShownWorkDirectory() + "~directory",
                    ui::kErrorTitle);
  }
}

}  // namespace flow
