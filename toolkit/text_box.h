#pragma once
// One-line text box that refuses typing beyond its maximum length. What is
// typed is kept and shown as plain text.

#include <QLineEdit>

#include "toolkit/fonts.h"

class zone_texte : public QLineEdit {
public:
    zone_texte(QWidget* parent, const style_police& police, int longueur_max, const QString& texte);
};
