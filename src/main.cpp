// ZEMLOK: the roster manager. Takes no arguments; reads Class.txt from the current directory.
#include "forms/terminal/terminal_backend.h"
#include "forms/toolkit.h"
#include "mainwin/program.h"

int main() {
    return forms::RunInTerminal([](forms::Toolkit& tk) {
        zemlok::InstallProgram(tk);
        return zemlok::RunProgram(tk);
    });
}
