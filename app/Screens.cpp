/*
 * Holds the three screens through bare pointers; the main menu has to be loaded first, because the
 * other two return to it through showMainMenu, which uses form3 without testing it.
 */
#include "Screens.h"

#include "Form3.h"
#include "QuitProgram.h"
#include "reader/Form2.h"
#include "search/Form1.h"

namespace app {

search::Form1* form1 = nullptr;
reader::Form2* form2 = nullptr;
Form3* form3 = nullptr;

namespace {

void showMainMenu() {
    form3->showScreen();
}

template <typename T>
void unload(T*& screen) {
    delete screen;
    // Lets a repeated unload pass, as deleting null does nothing.
    screen = nullptr;
}

}  // namespace

void startProgram() {
    form3 = new Form3;
    form3->load();
    form3->showScreen();
}

void loadOtherScreens() {
    form1 = new search::Form1(&showMainMenu, &Module1::QuitProgram);
    form1->load();
    form2 = new reader::Form2(&showMainMenu, &Module1::QuitProgram);
    form2->load();
}

void unloadScreens() {
    unload(form1);
    unload(form2);
    unload(form3);
}

}  // namespace app
