// Packing and unpacking through the user's archivers, with every failure reported.
#pragma once
#include <string>
#include <vector>

#include "qwk/archiver_result.h"

namespace flow {

// The command of a pack or unpack setting: every "!" of the template replaced, in one
// pass, by the file list (the inserted text is not scanned again).
std::string PackerCommand(const std::string& setting, const std::string& fileList);

// What a packer run leads to: result and exitCode as Execute and ChildExitCode gave them.
// An errorlevel is a warning, except one that says the files could not all be written
// (a full disk, the child ended by a signal), which is a failure.
qwk::ArchiverReport ReportPackerRun(int result, int exitCode, const std::string& setting,
                                    const std::string& action);

// Runs the packer command made from setting and fileList (names already shell-quoted) in
// directory (empty: the current directory), reading no input. action is "un" for
// unpacking, "" for packing; it completes the messages, which are not shown.
qwk::ArchiverReport RunPacker(const std::string& setting, const std::string& fileList,
                              const std::string& action, const std::string& directory = "");

// Unpacks the packet with the unpacker of archiveType into targetDirectory (empty: the
// current directory, the work directory), which is emptied of files first; what the
// archive leaves that is not a plain file is removed afterwards. A type without an
// unpacker fails. UnpackQuietly leaves the message to the caller; Unpack shows it and is
// true unless the unpacking failed.
qwk::ArchiverReport UnpackQuietly(const std::string& packetPath, const std::string& archiveType,
                                  const std::string& targetDirectory = "");
bool Unpack(const std::string& packetPath, const std::string& archiveType,
            const std::string& targetDirectory = "");

// Packs fileNames into archiveName, bare names in directory, with the packer of
// archiveType; the old archive is deleted first. Done only when the archive then exists
// with the family's signature. A type without a packer fails without a message.
bool Pack(const std::string& archiveType, const std::string& directory,
          const std::string& archiveName, const std::vector<std::string>& fileNames);
bool Pack(const std::string& archiveType, const std::string& directory,
          const std::string& archiveName, const std::string& fileName);

// Hands Pack, Unpack and ArchiveType to the reply packet writer.
void InstallArchiveServices();

}  // namespace flow
