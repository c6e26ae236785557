#pragma once
// A picture: an SVG image that screen readers see as an image named for what
// it shows. Tool icons are clickable.

#include <QString>
#include <QWidget>

namespace qm {

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);
    // An empty path shows nothing.
    void setPicture(const QString& path, const QString& name);
    QString picture() const { return path_; }
    void setClickable(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    QString path_;
    bool clickable_ = false;
};

// Screen readers see Picture and PieBox as images (installed once).
void installPictureAccessibility();

}  // namespace qm
