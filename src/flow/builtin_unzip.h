// The built-in ZIP unpacker as the UNZIP setting sees it: used while the setting is
// empty, with what it found told in the boxes a failed unpacker command gives.
#pragma once
#include <string>

#include "archive/zip_unpacker.h"
#include "qwk/archiver_result.h"

namespace flow {

// True when ZIP packets are unpacked by the program itself (UNZIP is blank).
bool UsesBuiltInUnzip();

// The report of an unpacking of packetPath, as a message box would tell it.
qwk::ArchiverReport BuiltInUnzipReport(const archive::UnpackResult& result, const std::string& packetPath);

// Unpacks the ZIP packet into targetDirectory (empty: the current directory).
qwk::ArchiverReport UnpackWithBuiltInUnzip(const std::string& packetPath, const std::string& targetDirectory);

}  // namespace flow
