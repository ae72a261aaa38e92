// Every picture of the windows, handed out by name at its own pixel size.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace images {

// The picture called nom, at its own size, rendered once and cached: the same
// pixmap (same cacheKey()) every time. An unknown name is a programming error.
const QPixmap& image(const QString& nom);

// Its size in pixels.
QSize taille(const QString& nom);

// Every name, in a stable order.
QStringList noms();

}  // namespace images
