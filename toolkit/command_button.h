#pragma once
// Command button: a caption in a given font; a click runs sur_clic.

#include <functional>

#include <QPushButton>

#include "toolkit/fonts.h"

class bouton : public QPushButton {
public:
    bouton(QWidget* parent, const style_police& police, const QString& legende);

    std::function<void()> sur_clic;
};
