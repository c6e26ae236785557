#pragma once
// A blink that the X server shows by itself. A widget's two looks, as its
// window paints them, are kept by the server as two pictures; a child window
// over the widget shows one of them as its background, and a blink swaps the
// background: two small requests, where repainting even a small label costs
// Qt a few hundred microseconds. Anywhere but on X11 it declines, and the
// widget paints its blinks itself.

#include <QImage>
#include <QRect>

#include <cstdint>

class QWidget;
struct xcb_connection_t;

namespace qm {

class X11Blink {
public:
    explicit X11Blink(QWidget* widget);
    ~X11Blink();
    X11Blink(const X11Blink&) = delete;
    X11Blink& operator=(const X11Blink&) = delete;

    // Whether the server can show the widget's looks: on X11, once the
    // widget is visible, in a window whose pixels this can write.
    bool possible() const;
    // Whether the looks the server keeps still match the widget and where
    // it is; after stale(), give them with setLooks().
    bool stale() const;
    // The widget's looks, dark and lit, as grabbed from its window; the child
    // window shows `lit` or not.
    void setLooks(const QImage& dark, const QImage& lit, bool showLit);
    // Shows one look, at the cost of two small requests.
    void show(bool lit);
    // Takes the child window away, so the widget's own painting shows; the
    // looks are taken again before the next blink.
    void drop();

private:
    bool formatFits(std::uint32_t window);
    void upload(std::uint32_t pixmap, const QImage& image) const;

    QWidget* widget_;
    xcb_connection_t* connection_ = nullptr;
    bool declined_ = false;          // not X11, or pixels this cannot write
    std::uint32_t parent_ = 0;       // the X window the looks were taken in
    std::uint32_t window_ = 0;       // the child window that shows them
    std::uint32_t looks_[2] = {0, 0};   // dark, lit
    QRect box_;                      // where the child window is, in device pixels
    std::uint32_t checked_ = 0;      // the window whose pixel format was asked
    int depth_ = 0;                  // its depth; 0 when this cannot write its pixels
};

}  // namespace qm
