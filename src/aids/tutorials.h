#pragma once
// The five tutorial pages: a heading, a few lines of text and OK. Each is
// one `tutpage` named for its topic: Multut, divtut, dectut, fractut,
// perctut.

#include "aids/aidpage.h"

#include <map>

class QLabel;
class QPushButton;

namespace qm {

class Picture;

class TutorialPage : public AidPage {
    Q_OBJECT
public:
    // `name` is one of the five pages; an unknown name makes an empty page.
    explicit TutorialPage(const QString& name, QWidget* parent = nullptr);
    void load();

    // The page's lines by index; the heading is one of them.
    std::map<int, QLabel*> lines;
    QPushButton* okButton;
    Picture* quarterCircle = nullptr;  // the fractions page's circle

public slots:
    void okClicked();

protected:
    // Only OK closes a page: Escape does nothing.
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Each line as wide as its text, wrapped at the right edge.
    void fitLines(double scale);
    void stackFraction();
    bool centre_ = true;
};

}  // namespace qm
