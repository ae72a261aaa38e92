#pragma once
// Showing the program's first window. The old toolkit drew a window it showed
// before any of its timers ticked; on Qt the window manager maps and exposes a
// new window some time after show(), while a short timer may already be due.
// This shows the window and waits until it has been drawn on the screen,
// handling no timer and no user input meanwhile (two seconds at most, should
// the window never be exposed).

class QWidget;

void affiche_avant_les_minuteries(QWidget& fenetre);
