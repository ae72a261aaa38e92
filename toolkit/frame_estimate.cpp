#include "toolkit/frame_estimate.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace {

template <class T>
using reponse = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atome(xcb_connection_t* c, const char* nom) {
    const auto longueur = static_cast<uint16_t>(std::strlen(nom));
    const reponse<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, longueur, nom), nullptr), &std::free);
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The values of a property of 32-bit items; empty when it is not set.
std::vector<uint32_t> propriete(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nom,
                                xcb_atom_t type) {
    const reponse<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, nom, type, 0, 1024), nullptr),
        &std::free);
    if (!r || r->format != 32) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return {v, v + xcb_get_property_value_length(r.get()) / 4};
}

xcb_window_t racine(xcb_connection_t* c, xcb_window_t w) {
    const reponse<xcb_get_geometry_reply_t> r(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
    return r ? r->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// The window manager is asked about a window of the same kind (its flags and
// fixed size, which choose the frame) made for the question and dropped
// after it: the window itself is not made before it is shown, so that Qt
// places its frame, not its client area, where the program puts it.
QMargins demande_le_cadre(xcb_connection_t* c, const QWidget& fenetre) {
    QWidget modele(nullptr, fenetre.windowFlags());
    modele.setFixedSize(fenetre.size());
    const auto w = static_cast<xcb_window_t>(modele.winId());
    const xcb_window_t root = racine(c, w);
    const xcb_atom_t demande = atome(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t etendue = atome(c, "_NET_FRAME_EXTENTS");
    bool compris = false;
    for (uint32_t a : propriete(c, root, atome(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
        compris = compris || a == demande;
    if (!compris || demande == XCB_ATOM_NONE || etendue == XCB_ATOM_NONE) return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = demande;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // The window manager answers at once; half a second at most.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    do {
        const std::vector<uint32_t> v = propriete(c, w, etendue, XCB_ATOM_CARDINAL);
        if (v.size() == 4) {  // left, right, top, bottom
            return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                            static_cast<int>(v[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < limite);
    return {};
}

}  // namespace

QMargins cadre_prevu(const QWidget& fenetre) {
    if (fenetre.windowFlags() & Qt::FramelessWindowHint) return {};
    // Other platforms may answer the question with no connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return {};
    // The answer depends only on the window's kind and size: the last one is
    // kept, so that a window measured across, then down, asks once.
    struct reponse_gardee {
        Qt::WindowFlags drapeaux;
        QSize taille;
        QMargins cadre;
    };
    static std::optional<reponse_gardee> derniere;
    if (!derniere || derniere->drapeaux != fenetre.windowFlags() ||
        derniere->taille != fenetre.size())
        derniere =
            reponse_gardee{fenetre.windowFlags(), fenetre.size(), demande_le_cadre(c, fenetre)};
    return derniere->cadre;
}
