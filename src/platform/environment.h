// Environment variables, free memory and where the running program lives.
#pragma once
#include <string>
#include <vector>

namespace platform {

// The variable's value; empty when it is not set.
std::string GetEnvironment(const std::string& name);
bool HasEnvironment(const std::string& name);
// Sets the variable for this program and every child it starts.
void SetEnvironment(const std::string& name, const std::string& value);

// The kernel's available memory in KB (MemAvailable); 0 when unknown.
long FreeMemoryKb();

// The user's home directory without a trailing "/" (HOME, else the password entry);
// empty when unknown.
std::string HomeDirectory();

// The base of the user's configuration files, without a trailing "/": XDG_CONFIG_HOME when
// it is an absolute path (a relative one is ignored, as the XDG convention says), else
// ~/.config; empty when the home directory is unknown.
std::string UserConfigHome();

// This process's id, for the names of its own scratch files in shared directories.
int ProcessId();

// The directory of the running executable, without a trailing "/"; empty when unknown.
std::string ExecutableDirectory();

// The directories of PATH in order; an empty entry is the current directory ".".
std::vector<std::string> PathDirectories();

// The full path of an executable regular file called exactly `name` in a directory of
// PATH; empty when there is none.
std::string FindOnPath(const std::string& name);

}  // namespace platform
