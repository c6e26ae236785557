#pragma once
// What the learning aids' windows share: a fixed dialog with a title bar,
// controls placed in twips at design size, and the load step that scales
// and centres it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace qm {

class Picture;

// The aids' colours.
inline const QColor kPaleYellow {255, 255, 128};
inline const QColor kLightGreen2 {192, 255, 192};
inline const QColor kLightCyan {192, 255, 255};
inline const QColor kNavy {0, 0, 128};
inline const QColor kRed {255, 0, 0};

class AidPage : public QDialog {
    Q_OBJECT
public:
    // `widthTw` × `heightTw` is the outer size at design: the client area
    // is that less the frame and title bar, grown when a control would
    // touch its edge.
    AidPage(const char* name, const QString& caption, int widthTw, int heightTw,
            const QColor& back, QWidget* parent);

protected:
    QLabel* addLabel(const QString& name, const QString& text, QRect tw, double pt,
                     bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    QPushButton* addButton(const QString& name, const QString& text, QRect tw, double pt = 8);
    // A picture from the resources, named for screen readers by what it shows.
    Picture* addPicture(const QString& name, const QString& path, const QString& shows, QRect tw);
    // scaleform, centreform unless `centre` is false, and a fixed size.
    void place(bool centre = true);
};

}  // namespace qm
