#include "shared/Platform.h"

#include <cstdint>
#include <string>

#ifdef _WIN32

#include <windows.h>

#include <cstdlib>

namespace {

UINT consoleCodePage = 0;

void restoreConsole() { SetConsoleOutputCP(consoleCodePage); }

// A path as the ANSI functions read it (UTF-8, by the programs' manifest),
// in the form that Windows compares names in.
std::wstring wide(const std::string& text) {
  const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0);
  std::wstring result(static_cast<std::size_t>(size), L'\0');
  if (size > 0) {
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &result[0], size);
  }
  return result;
}

struct Identity {
  DWORD volume = 0;
  std::uint64_t index = 0;
  bool operator==(const Identity& other) const {
    return volume == other.volume && index == other.index;
  }
};

// The identity of what `path` names; `directory` asks for a folder, otherwise
// only a file on a disk has one.
bool identify(const char* path, bool directory, Identity& identity) {
  const HANDLE handle =
      CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileType(handle) == FILE_TYPE_DISK &&
                     GetFileInformationByHandle(handle, &info) != 0 &&
                     ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == directory;
  CloseHandle(handle);
  if (!known) return false;
  identity.volume = info.dwVolumeSerialNumber;
  identity.index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  return true;
}

// The folder and last part of a path, from its full form.
bool splitPath(const char* path, std::string& folder, std::string& last) {
  char full[MAX_PATH * 4];
  const DWORD size = GetFullPathNameA(path, sizeof full, full, nullptr);
  if (size == 0 || size >= sizeof full) return false;
  const std::string text(full, size);
  const std::size_t slash = text.find_last_of("\\/");
  if (slash == std::string::npos || slash + 1 == text.size()) return false;
  folder = text.substr(0, slash + 1);
  last = text.substr(slash + 1);
  return true;
}

bool sameLastPart(const std::string& first, const std::string& second) {
  const std::wstring a = wide(first);
  const std::wstring b = wide(second);
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Whether a path names something that exists, file or not.
bool exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

void prepareConsole() {
  // Only a console has a code page; redirected output carries the UTF-8
  // bytes unchanged.
  consoleCodePage = GetConsoleOutputCP();
  if (consoleCodePage == 0 || consoleCodePage == CP_UTF8) return;
  if (SetConsoleOutputCP(CP_UTF8)) std::atexit(restoreConsole);
}

#else

#include <sys/stat.h>

namespace {

struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const Identity& other) const {
    return device == other.device && inode == other.inode;
  }
};

// The identity of what `path` names, through any symbolic links;
// `directory` asks for a folder, otherwise only a regular file has one.
bool identify(const char* path, bool directory, Identity& identity) {
  struct stat info;
  if (stat(path, &info) != 0) return false;
  if (directory ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) return false;
  identity.device = info.st_dev;
  identity.inode = info.st_ino;
  return true;
}

bool splitPath(const char* path, std::string& folder, std::string& last) {
  const std::string text(path);
  const std::size_t slash = text.rfind('/');
  if (slash + 1 == text.size()) return false;
  folder = slash == std::string::npos ? "." : text.substr(0, slash + 1);
  last = slash == std::string::npos ? text : text.substr(slash + 1);
  return true;
}

bool sameLastPart(const std::string& first, const std::string& second) { return first == second; }

bool exists(const char* path) {
  struct stat info;
  return lstat(path, &info) == 0;
}

}  // namespace

void prepareConsole() {}

#endif

namespace {

// A name that does not exist yet: the file it would create is known by its
// folder and its last part.
bool sameNewFile(const char* first, const char* second) {
  std::string firstFolder, firstLast, secondFolder, secondLast;
  Identity firstIdentity, secondIdentity;
  return splitPath(first, firstFolder, firstLast) && splitPath(second, secondFolder, secondLast) &&
         sameLastPart(firstLast, secondLast) &&
         identify(firstFolder.c_str(), true, firstIdentity) &&
         identify(secondFolder.c_str(), true, secondIdentity) && firstIdentity == secondIdentity;
}

}  // namespace

bool nameSameFile(const char* first, const char* second) {
  Identity firstIdentity, secondIdentity;
  const bool firstKnown = identify(first, false, firstIdentity);
  const bool secondKnown = identify(second, false, secondIdentity);
  if (firstKnown || secondKnown) return firstKnown && secondKnown && firstIdentity == secondIdentity;
  return !exists(first) && !exists(second) && sameNewFile(first, second);
}
