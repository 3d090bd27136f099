/*
 * Runs the user's archivers for the four archive types. A type leads to two ui::Settings members,
 * the pack and unpack command templates; the file list is put into the template, the command is
 * run through Execute, and the result and the child's exit code become an ArchiverReport.
 * Unpacking prepares the target directory, uses either the built-in unzip or the external command,
 * and removes leftovers afterwards. Packing quotes the names, deletes the old archive, and counts
 * only a clean run that leaves an archive with the right signature. InstallArchiveServices hands
 * these functions to the reply packet writer through TheReplyPacketServices.
 */
#include "flow/packers.h"

#include "flow/archive_type.h"
#include "flow/builtin_unzip.h"
#include "flow/external_programs.h"
#include "flow/unpack_target.h"
#include "platform/files.h"
#include "platform/process.h"
#include "qwk/reply_packet.h"
#include "ui/message_box.h"
#include "ui/program_errors.h"
#include "ui/settings.h"
#include "ui/utilities.h"

namespace flow {
namespace {

// Member pointers, so every run reads the setting's value as it is at that moment through
// TheSettings.
struct PackerSettings {
  const char* archiveType;
  std::string ui::Settings::*unpack;
  std::string ui::Settings::*pack;
};

constexpr PackerSettings kPackers[] = {
    {"ZIP", &ui::Settings::UNZIP, &ui::Settings::ZIP},
    {"ARC", &ui::Settings::UNARC, &ui::Settings::ARC},
    {"LZH", &ui::Settings::UNLZH, &ui::Settings::LZH},
    {"ARJ", &ui::Settings::UNARJ, &ui::Settings::ARJ},
};

// The comparison is exact: "zip" in lower case finds nothing and gives nullptr, which callers
// treat as a type without packers.
const PackerSettings* PackersOf(const std::string& archiveType) {
  for (const PackerSettings& packers : kPackers) {
    if (archiveType == packers.archiveType) return &packers;
  }
  return nullptr;
}

// With action "un" this gives "~ORVO cannot unpack the file."; with "" it gives "pack".
std::string CannotText(const std::string& action) {
  return "~ORVO cannot " + action + "pack the file.";
}

// A bare name that begins with "-" would read as an option of the packer.
std::string QuotedBareName(const std::string& name) {
  // Expects a non-empty name; Pack rejects empty names before calling. For example, "-A.QWK"
  // becomes "./-A.QWK" before quoting.
  return platform::ShellQuote(name[0] == '-' ? "./" + name : name);
}

// unzip's "disk full" errorlevel, and a child ended by a signal (128 + its number): the
// archiver stopped before everything was written out.
constexpr int kUnzipDiskFull = 50;
constexpr int kEndedBySignal = 128;

// Exit code 50 or anything above 128 is a failure: 129 fails, while 1 or 128 is only a warning in
// ReportPackerRun.
bool MeansNotWrittenOut(int exitCode) { return exitCode == kUnzipDiskFull || exitCode > kEndedBySignal; }

// Shows the report's message, if any; true unless the run failed.
bool ShowReport(const qwk::ArchiverReport& report) {
  // A report with empty text, which is what a clean run gives, shows nothing.
  if (!report.text.empty()) ui::ShowMessage(report.text, report.title);
  return report.result != qwk::ArchiverResult::kFailed;
}

}  // namespace

// A template "pkzip -a !" with the list "A.ZIP B" gives "pkzip -a A.ZIP B".
std::string PackerCommand(const std::string& setting, const std::string& fileList) {
  return ui::ReplaceAll(setting, "!", fileList);
}

qwk::ArchiverReport ReportPackerRun(int result, int exitCode, const std::string& setting,
                                    const std::string& action) {
  using qwk::ArchiverResult;
  // A negative result means the command could not be run for lack of memory, and a positive one
  // means the program did not start. Only with a zero result is exitCode looked at.
  if (result < 0) {
    return {ArchiverResult::kFailed,
            "There is not enough memory to execute the~" + setting +
                "~command line.  ORVO cannot " + action + "pack the file.",
            ui::kErrorTitle};
  }
  if (result > 0) {
    return {ArchiverResult::kFailed,
            ui::ProgramNotStartedText(setting, result) + CannotText(action),
            ui::kErrorTitle};
  }
  // The interrupted case only changes the wording. Failure or warning is still decided by the
  // number below.
  const std::string returned = exitCode == platform::kExitInterrupted
                                   ? setting + "~was interrupted."
                                   : setting + "~has returned the errorlevel code " + ui::IntToStr(exitCode) + ".";
  if (MeansNotWrittenOut(exitCode)) return {ArchiverResult::kFailed, returned + CannotText(action), ui::kErrorTitle};
  if (exitCode > 0) {
    return {ArchiverResult::kWarning, returned + "~The file may not have " + action + "packed correctly.",
            ui::kWarningTitle};
  }
  return {ArchiverResult::kDone, "", ""};
}

qwk::ArchiverReport RunPacker(const std::string& setting, const std::string& fileList,
                              const std::string& action, const std::string& directory) {
  // Runs full screen with no input, in directory. ChildExitCode is read right after, for this
  // child.
  int result = Execute(PackerCommand(setting, fileList), kExecuteFullScreen | kExecuteNoInput, directory);
  return ReportPackerRun(result, ChildExitCode(), setting, action);
}

qwk::ArchiverReport UnpackQuietly(const std::string& packetPath, const std::string& archiveType,
                                  const std::string& targetDirectory) {
  const PackerSettings* packers = PackersOf(archiveType);
  if (packers == nullptr) {
    return {qwk::ArchiverResult::kFailed,
            packetPath + "~is not a ZIP, ARC, LZH, or ARJ file." + CannotText("un"), ui::kErrorTitle};
  }
  // The full path, so the unpacker finds the archive from its own directory.
  std::string current;
  // The current directory resolves a relative packet path. The unpacker runs in the target
  // directory, where that relative path would no longer lead to the packet.
  platform::GetCurrentDirectory(current);
  const std::string fileList = platform::ShellQuote(platform::FullPath(packetPath, current));
  // What PrepareUnpackTarget returns is kept for RemoveUnpackLeftovers once the run is over.
  const std::vector<std::string> directories = PrepareUnpackTarget(targetDirectory);
  // The built-in unzip is used only for ZIP and only when UsesBuiltInUnzip says so. Every other
  // case runs the type's unpack setting in the target directory.
  qwk::ArchiverReport report = archiveType == "ZIP" && UsesBuiltInUnzip()
                                   ? UnpackWithBuiltInUnzip(packetPath, targetDirectory)
                                   : RunPacker(ui::TheSettings.*(packers->unpack), fileList, "un", targetDirectory);
  // What a failed run wrote (a part of the packet, maybe a full disk) goes at once.
  if (report.result == qwk::ArchiverResult::kFailed) PrepareUnpackTarget(targetDirectory);
  // Runs after success and failure alike.
  RemoveUnpackLeftovers(targetDirectory, directories);
  return report;
}

bool Unpack(const std::string& packetPath, const std::string& archiveType,
            const std::string& targetDirectory) {
  return ShowReport(UnpackQuietly(packetPath, archiveType, targetDirectory));
}

bool Pack(const std::string& archiveType, const std::string& directory,
          const std::string& archiveName, const std::vector<std::string>& fileNames) {
  const PackerSettings* packers = PackersOf(archiveType);
  // These refusals return false without a message.
  if (packers == nullptr || archiveName.empty() || fileNames.empty()) return false;
  std::string fileList = QuotedBareName(archiveName);
  for (const std::string& name : fileNames) {
    if (name.empty()) return false;
    fileList += " " + QuotedBareName(name);
  }
  const std::string archivePath = ui::AddBackslash(directory) + archiveName;
  // The old archive is removed, so the signature check below can only pass on an archive this run
  // wrote. TakeIoResult then drops the I/O result that the removal left behind.
  if (platform::PathExists(archivePath)) platform::RemoveFile(archivePath);
  platform::TakeIoResult();
  const qwk::ArchiverReport report = RunPacker(ui::TheSettings.*(packers->pack), fileList, "", directory);
  // The message is shown, but the result that counts is the report together with the signature
  // check below.
  ShowReport(report);
  // An errorlevel may mean the reply file is missing from the archive, and the reply
  // file is deleted once packed: only a clean run counts.
  return report.result == qwk::ArchiverResult::kDone && HasArchiveSignature(archivePath, archiveType);
}

bool Pack(const std::string& archiveType, const std::string& directory,
          const std::string& archiveName, const std::string& fileName) {
  return Pack(archiveType, directory, archiveName, std::vector<std::string>{fileName});
}

// The lambdas adapt the calls to the service signatures. The Unpack service takes the type before
// the path, while UnpackQuietly takes the path first.
void InstallArchiveServices() {
  qwk::ReplyPacketServices& services = qwk::TheReplyPacketServices;
  services.Pack = [](const std::string& archiveType, const std::string& directory, const std::string& archiveName,
                     const std::string& fileName) { return Pack(archiveType, directory, archiveName, fileName); };
  services.PackSeveral = [](const std::string& archiveType, const std::string& directory,
                            const std::string& archiveName, const std::vector<std::string>& fileNames) {
    return Pack(archiveType, directory, archiveName, fileNames);
  };
  services.DetectArchiveType = ArchiveType;
  services.Unpack = [](const std::string& archiveType, const std::string& archivePath,
                       const std::string& targetDirectory) {
    return UnpackQuietly(archivePath, archiveType, targetDirectory);
  };
}

}  // namespace flow
