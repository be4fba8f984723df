#include "shared/Platform.h"

#ifdef _WIN32

#include <windows.h>

#include <cstdlib>

namespace {

UINT consoleCodePage = 0;

void restoreConsole() { SetConsoleOutputCP(consoleCodePage); }

}  // namespace

void prepareConsole() {
  // Only a console has a code page; redirected output carries the UTF-8
  // bytes unchanged.
  consoleCodePage = GetConsoleOutputCP();
  if (consoleCodePage == 0 || consoleCodePage == CP_UTF8) return;
  if (SetConsoleOutputCP(CP_UTF8)) std::atexit(restoreConsole);
}

#else

void prepareConsole() {}

#endif
