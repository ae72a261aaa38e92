#pragma once
// Shape: a rectangle filled with no outline, an outline only, or filled with
// an outline. Shapes let the pointer through.

#include <optional>

#include <QColor>
#include <QWidget>

struct style_forme {
    std::optional<QColor> remplissage;  // none: not filled
    std::optional<QColor> contour;      // none: no outline (1 pixel wide otherwise)
};

class forme : public QWidget {
public:
    forme(QWidget* parent, const style_forme& s);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    style_forme style_;
};
