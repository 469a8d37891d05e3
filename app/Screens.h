#pragma once

namespace search {
class Form1;
}
namespace reader {
class Form2;
}

namespace app {

class Form3;

// The three program-wide screens: loaded once, unloaded only by QuitProgram (owned here, through
// these pointers; null when not loaded).
extern search::Form1* form1;
extern reader::Form2* form2;
extern Form3* form3;

// Loads the main menu, runs its start-up sequence and shows it. Ends the program when start-up
// refuses to run.
void startProgram();

// Loads the search and reader screens hidden, wired to the main menu and to QuitProgram.
void loadOtherScreens();

// Destroys whichever screens are loaded, search screen first and main menu last.
void unloadScreens();

}  // namespace app
