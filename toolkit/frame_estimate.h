#pragma once
// The frame that the window manager will put round a window not yet shown.
// Until a window is first shown and framed, Qt knows only its client area;
// an X11 window manager that follows the desktop conventions (EWMH) says, on
// request, what frame a window of that kind will get. Elsewhere (offscreen,
// Wayland, no window manager, a window without a frame) the answer is none.

#include <QMargins>

class QWidget;

QMargins cadre_prevu(const QWidget& fenetre);
