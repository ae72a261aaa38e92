#pragma once
// The mouse rules of the old toolkit on Qt. A control that takes the pointer
// keeps every click and move that lands on it: nothing reaches the control
// that holds it, nor the window's surface. Lines and shapes let the pointer
// through to whatever lies under them. A click is a left-button press and
// release on the same control. A hidden control does not act on the mouse:
// while a button is held, Qt sends every mouse event to the control where it
// went down, even once the panel that holds it has been hidden.

#include <cstdint>
#include <functional>

#include <QMouseEvent>
#include <QWidget>

void prend_le_pointeur(QWidget& controle);
void laisse_passer_le_pointeur(QWidget& controle);

// The old toolkit's codes for a mouse event's button (1 left, 2 right,
// 4 middle) and shift keys (1 Shift, 2 Ctrl, 4 Alt, added up).
int16_t code_bouton(Qt::MouseButton bouton);
int16_t code_touches(Qt::KeyboardModifiers touches);

// A mouse button going down on a control: the button, the shift keys and the
// position in the units of the control's own scale.
using appui_souris = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, float, float)>;

// A control of kind Base that takes the pointer and reports its clicks and
// button presses to the handlers set on it.
template <class Base>
class cliquable : public Base {
public:
    explicit cliquable(QWidget* parent) : Base(parent) { prend_le_pointeur(*this); }

    std::function<void()> sur_clic;
    appui_souris sur_appui;

protected:
    // Units of the control's own positions per pixel.
    virtual float echelle_interne() const { return 1.0f; }

    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() == Qt::LeftButton) gauche_enfonce_ = true;
        if (sur_appui && this->isVisible()) {
            const float k = echelle_interne();
            sur_appui(e->button(), e->modifiers(), static_cast<float>(e->position().x()) * k,
                      static_cast<float>(e->position().y()) * k);
        }
    }
    // A second press in quick succession is a press like the first.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() != Qt::LeftButton) return;
        const bool clic = gauche_enfonce_ && this->rect().contains(e->position().toPoint());
        gauche_enfonce_ = false;
        if (clic && sur_clic && this->isVisible()) sur_clic();
    }

private:
    bool gauche_enfonce_ = false;
};
