#pragma once
// The surface of a window: its background picture, drawn from the top-left
// corner, and its own mouse events. The surface follows the pointer with or
// without a button pressed; on a press it first reports where the pointer is,
// so that a click always acts on the latest position. Controls that take the
// pointer keep their events (mouse.h): only what lands on the surface itself,
// or on a line or a shape, comes here.

#include <QPixmap>
#include <QWidget>

class surface_fenetre : public QWidget {
public:
    explicit surface_fenetre(QWidget* parent = nullptr);

    void definit_image(const QPixmap& image);
    const QPixmap& image() const { return image_; }

protected:
    // The pointer moved over the surface, or a button went down on it;
    // x and y in pixels of the client area.
    virtual void souris_deplacee(Qt::MouseButtons, Qt::KeyboardModifiers, float, float) {}
    // A left-button press and release on the surface.
    virtual void clic_surface() {}

    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool sur_la_surface(QMouseEvent* e) const;
    void signale_position(QMouseEvent* e);

    QPixmap image_;
    bool gauche_enfonce_ = false;
};
