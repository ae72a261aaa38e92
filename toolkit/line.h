#pragma once
// Line: one pixel wide between two end points given in the units of its
// container; both end points are drawn. Lines let the pointer through.

#include <QColor>
#include <QWidget>

class ligne : public QWidget {
public:
    explicit ligne(QWidget* parent, QColor couleur = Qt::black);

    void definit_x1(double v);
    void definit_y1(double v);
    void definit_x2(double v);
    void definit_y2(double v);
    void definit_extremites(double x1, double y1, double x2, double y2);

    // End points in pixels of the container.
    QPoint debut() const { return debut_; }
    QPoint fin() const { return fin_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void recalcule();

    QColor couleur_;
    QPoint debut_;
    QPoint fin_;
};
