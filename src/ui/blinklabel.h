#pragma once
// A label that blinks by painting its text or not. It stays where it is, so
// a blink repaints only its own box, without the relayout, enter/leave
// bookkeeping and posted events that hiding and showing a widget bring.
// While dark, screen readers find it hidden, as they would a hidden label.
// Its text is laid out once, not at every blink. On X11 the server shows its
// blinks from two pictures of it, so a blink repaints nothing.

#include "ui/labeltext.h"
#include "ui/x11blink.h"

#include <QLabel>

namespace qm {

class BlinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit BlinkLabel(const QString& text = QString(), QWidget* parent = nullptr);
    bool lit() const { return lit_; }
    void setLit(bool lit);

protected:
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool shownByServer();
    void takeLooks();

    bool lit_ = true;
    bool takingLooks_ = false;
    LabelText text_;
    X11Blink server_{this};
};

}  // namespace qm
