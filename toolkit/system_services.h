#pragma once
// The services of the desktop that the windows call and that tests replace:
// the Yes/No question, the modal display of another window, the yield to the
// event loop, the end of the program and the shell's open operation.

#include <functional>

#include <QString>

class QDialog;
class QWidget;

struct services_systeme {
    // Asks a question with the buttons Yes and No, Yes the default, no icon
    // and no title of its own; true for Yes. The window is the one asking.
    std::function<bool(QWidget* fenetre, const QString& texte)> question_oui_non;
    // Shows a window modally; returns once it has been hidden.
    std::function<void(QDialog& fenetre)> affiche_modale;
    // Handles the pending repaints, mouse events, clicks and ticks, then returns.
    std::function<void()> cede_la_main;
    // Ends the program at once: no further step of any handler runs.
    std::function<void()> fin_immediate;
    // Opens a web address or a "mailto:" address in the user's browser or
    // mail program and returns at once: false when the desktop could not.
    std::function<bool(const QString& adresse)> ouvre_adresse;
};

services_systeme services_par_defaut();

// Flushes standard output and ends the process at once, from any depth of
// nested event loops. In the AddressSanitizer build it first checks for
// leaks, and ends with status 23 when it finds one.
[[noreturn]] void termine_le_programme();
