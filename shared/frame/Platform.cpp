#include "shared/frame/Platform.h"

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
  const int size =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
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
  const HANDLE handle = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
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

// Where opening `path` for writing would create a file: the folder and last
// part of its full form. False when the name exists already.
bool newFilePlace(const char* path, std::string& folder, std::string& last) {
  if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return false;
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
#include <unistd.h>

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

// The folder (up to its last "/") and the last part of a name.
bool splitPath(const std::string& path, std::string& folder, std::string& last) {
  const std::size_t slash = path.rfind('/');
  if (slash + 1 == path.size()) return false;
  folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  last = slash == std::string::npos ? path : path.substr(slash + 1);
  return true;
}

// Where opening `path` for writing would create a file: the folder and last
// part of the name, or of the name that a symbolic link leading nowhere yet
// names (opening the link creates that file). False when the name exists.
bool newFilePlace(const char* path, std::string& folder, std::string& last) {
  std::string name(path);
  for (int links = 0; links < 40; ++links) {
    struct stat info;
    if (lstat(name.c_str(), &info) != 0) return splitPath(name, folder, last);
    if (!S_ISLNK(info.st_mode)) return false;
    char target[4096];
    const ssize_t size = readlink(name.c_str(), target, sizeof target);
    if (size <= 0 || static_cast<std::size_t>(size) == sizeof target) return false;
    std::string next(target, static_cast<std::size_t>(size));
    const std::size_t slash = name.rfind('/');
    if (next[0] != '/' && slash != std::string::npos) next = name.substr(0, slash + 1) + next;
    name = next;
  }
  return false;
}

bool sameLastPart(const std::string& first, const std::string& second) { return first == second; }

}  // namespace

void prepareConsole() {}

#endif

namespace {

// A name that does not exist yet: the file it would create is known by its
// folder and its last part.
bool sameNewFile(const char* first, const char* second) {
  std::string firstFolder, firstLast, secondFolder, secondLast;
  Identity firstIdentity, secondIdentity;
  return newFilePlace(first, firstFolder, firstLast) &&
         newFilePlace(second, secondFolder, secondLast) && sameLastPart(firstLast, secondLast) &&
         identify(firstFolder.c_str(), true, firstIdentity) &&
         identify(secondFolder.c_str(), true, secondIdentity) && firstIdentity == secondIdentity;
}

}  // namespace

bool nameSameFile(const char* first, const char* second) {
  Identity firstIdentity, secondIdentity;
  const bool firstKnown = identify(first, false, firstIdentity);
  const bool secondKnown = identify(second, false, secondIdentity);
  if (firstKnown || secondKnown)
    return firstKnown && secondKnown && firstIdentity == secondIdentity;
  return sameNewFile(first, second);
}
