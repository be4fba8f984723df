// What differs between the platforms the programs run on, kept in one place.
#pragma once

// Readies standard output for the run. On Windows a console then shows the
// UTF-8 text that the programs print (file names in any script), and gets
// its own code page back when the program ends; elsewhere there is nothing
// to do.
void prepareConsole();

// Whether two paths name one regular file, by the file's identity rather than
// its name: the same device and inode on POSIX, the same volume serial number
// and file index on Windows, so that "./x", hard and symbolic links and (on
// Windows) another letter case of a name all meet. A name that does not exist
// yet names the file it would create: the same as another such name with the
// same last part in the same folder (on Windows in any letter case). Devices
// such as /dev/null or NUL are no regular files and never meet.
bool nameSameFile(const char* first, const char* second);
