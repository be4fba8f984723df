// What differs between the platforms the programs run on, kept in one place.
#pragma once

// Readies standard output for the run. On Windows a console then shows the
// UTF-8 text that the programs print (file names in any script), and gets
// its own code page back when the program ends; elsewhere there is nothing
// to do.
void prepareConsole();
