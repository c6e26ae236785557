/*
 * Shows a widget's blink through the X server instead of through Qt painting. setLooks uploads the
 * two looks as server pixmaps and puts an input-less child window over the widget, inside its
 * nearest native window; show swaps the child's background pixmap; drop destroys the window and
 * pixmaps. stale tells when the widget moved, resized or changed native window, so the caller
 * gives the looks again. formatFits checks once per window that its pixels are 32-bit TrueColor
 * words laid out like a QImage, and declined_ stays set for good once any check fails.
 */
#include "ui/x11blink.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace qm {

namespace {

xcb_connection_t* x11Connection()
{
    // qGuiApp is null before the application exists, and the native interface is null on any
    // platform but xcb; either way there is no connection.
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// xcb replies are allocated with malloc, so std::free releases them when the pointer goes out of
// scope.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, &std::free};
}

// Where w lies in the X window of its nearest native ancestor, in pixels.
QRect deviceBox(const QWidget* w, const QWidget* native)
{
    // Example: device pixel ratio 1.5, widget at (10, 20) sized 33x11 gives (15, 30) sized 50x17.
    const qreal dpr = w->devicePixelRatioF();
    const QRect r(w->mapTo(native, QPoint()), w->size());
    return {QPoint(qRound(r.x() * dpr), qRound(r.y() * dpr)),
            QSize(qRound(r.width() * dpr), qRound(r.height() * dpr))};
}

}  // namespace

X11Blink::X11Blink(QWidget* widget)
    : widget_(widget), connection_(x11Connection()), declined_(connection_ == nullptr)
{
}

X11Blink::~X11Blink() { drop(); }

bool X11Blink::possible() const { return !declined_ && widget_->isVisible(); }

bool X11Blink::stale() const
{
    const QWidget* native = widget_->nativeParentWidget();
    // Stale when there is no child window, no native parent, a native window with another X id
    // than the looks were made in, or a different device-pixel box.
    return window_ == 0 || native == nullptr || native->internalWinId() != parent_
           || deviceBox(widget_, native) != box_;
}

void X11Blink::setLooks(const QImage& dark, const QImage& lit, bool showLit)
{
    // Each call starts over; on any early return the widget has no child window and paints its
    // blinks itself.
    drop();
    const QWidget* native = widget_->nativeParentWidget();
    // A native window without an id is not yet created: this returns without declining, so a later
    // call can succeed.
    if (declined_ || native == nullptr || native->internalWinId() == 0)
        return;
    const auto parent = xcb_window_t(native->internalWinId());
    if (!formatFits(parent)) {
        declined_ = true;
        return;
    }
    const QRect box = deviceBox(widget_, native);
    if (box.isEmpty())
        return;
    // Pictures that do not fit the box pixel for pixel (a scale that rounds
    // differently) would be grabbed again at every blink: paint instead.
    if (dark.size() != box.size() || lit.size() != box.size()) {
        declined_ = true;
        return;
    }

    xcb_connection_t* c = connection_;
    // A 32-bit window takes premultiplied ARGB words; a 24-bit one takes RGB32 words.
    const QImage::Format format =
        depth_ == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage* images[2] = {&dark, &lit};
    for (int i = 0; i < 2; ++i) {
        looks_[i] = xcb_generate_id(c);
        // Each pixmap has the parent window's depth and the box's size, so it can serve as the
        // child window's background.
        xcb_create_pixmap(c, quint8(depth_), looks_[i], parent, quint16(box.width()),
                          quint16(box.height()));
        upload(looks_[i], images[i]->convertToFormat(format));
    }
    window_ = xcb_generate_id(c);
    const std::uint32_t background[] = {looks_[showLit ? 1 : 0]};
    // No events asked for: clicks and the pointer go on to the window below.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, parent, qint16(box.x()), qint16(box.y()),
                      quint16(box.width()), quint16(box.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP,
                      background);
    // Flushing sends the requests at once rather than when other traffic next flushes the
    // connection.
    xcb_map_window(c, window_);
    xcb_flush(c);
    // Recorded for stale() and for drop(), which checks that the parent is still the same X
    // window.
    parent_ = parent;
    box_ = box;
}

void X11Blink::show(bool lit)
{
    if (window_ == 0)
        return;
    const std::uint32_t background[] = {looks_[lit ? 1 : 0]};
    xcb_change_window_attributes(connection_, window_, XCB_CW_BACK_PIXMAP, background);
    // A background change does not repaint by itself; clearing the area with zero width and height
    // clears the whole window to its new background.
    xcb_clear_area(connection_, 0, window_, 0, 0, 0, 0);
    xcb_flush(connection_);
}

void X11Blink::drop()
{
    // Nothing to release when there is no connection or nothing was made.
    if (connection_ == nullptr || (window_ == 0 && looks_[0] == 0 && looks_[1] == 0))
        return;
    if (window_ != 0) {
        // A window whose parent has gone went with it.
        const QWidget* native = widget_->nativeParentWidget();
        if (native != nullptr && native->internalWinId() == parent_)
            xcb_destroy_window(connection_, window_);
        window_ = 0;
    }
    for (std::uint32_t& look : looks_) {
        if (look != 0)
            xcb_free_pixmap(connection_, look);
        look = 0;
    }
    xcb_flush(connection_);
}

// Whether the window's pixels are 32-bit words in this machine's order, red,
// green and blue as a QImage has them; asked once for each window.
bool X11Blink::formatFits(std::uint32_t window)
{
    // Each window is asked only once; the cached depth_ gives the answer, 0 meaning no.
    if (window == checked_)
        return depth_ != 0;
    checked_ = window;
    // Reset before asking, so any failure below leaves depth_ 0 and the answer false.
    depth_ = 0;
    xcb_connection_t* c = connection_;
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const auto attributes =
        owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    // A null reply means the request failed; only depths 24 and 32 can hold the 32-bit words
    // uploaded here.
    if (!geometry || !attributes || (geometry->depth != 24 && geometry->depth != 32))
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Only LSB-first image byte order is accepted.
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool words = false;
    // The pixmap format listed for the window's depth decides whether pixels are stored as 32-bit
    // words.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == geometry->depth)
            words = f.data->bits_per_pixel == 32;
    if (!words)
        return false;
    // Every screen's visuals are searched for the window's visual; the first match ends the search
    // either way.
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == attributes->visual) {
                    const xcb_visualtype_t& t = *v.data;
                    // These masks match the RGB32 layout of a QImage word: red in bits 16 to 23,
                    // green 8 to 15, blue 0 to 7.
                    if (t._class == XCB_VISUAL_CLASS_TRUE_COLOR && t.red_mask == 0xff0000
                        && t.green_mask == 0xff00 && t.blue_mask == 0xff)
                        depth_ = geometry->depth;
                    return depth_ != 0;
                }
    return false;
}

// In strips that each fit in one request.
void X11Blink::upload(std::uint32_t pixmap, const QImage& image) const
{
    xcb_connection_t* c = connection_;
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    const qsizetype line = image.bytesPerLine();
    // The maximum request length counts 4-byte units; 64 bytes are kept back for the request
    // header. Example: 65535 units gives 262076 bytes, so 400-byte lines go 655 rows to a request.
    const qsizetype room = qsizetype(xcb_get_maximum_request_length(c)) * 4 - 64;
    // At least one row per request, even when a line is longer than the room.
    const int rows = int(std::max<qsizetype>(1, room / line));
    for (int y = 0; y < image.height(); y += rows) {
        const int n = std::min(rows, image.height() - y);
        // Each strip is written at row y of the pixmap, n rows of bytesPerLine bytes.
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, quint16(image.width()),
                      quint16(n), 0, qint16(y), 0, quint8(depth_), std::uint32_t(n * line),
                      image.constScanLine(y));
    }
    xcb_free_gc(c, gc);
}

}  // namespace qm
