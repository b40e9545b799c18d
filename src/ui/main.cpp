/*
 * Enters the program and passes its instance handle to startUp, whose result becomes the exit
 * code.
 */
#include <windows.h>

#include "ui/start_up.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return yolt::startUp(instance);
}
