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

class tutpage : public AidPage {
    Q_OBJECT
public:
    // `name` is one of the five pages; an unknown name makes an empty page.
    explicit tutpage(const QString& name, QWidget* parent = nullptr);
    void Form_Load();

    // Label1(i) by index; the heading is one of them.
    std::map<int, QLabel*> Label1;
    QPushButton* Command1;
    Picture* Shape1 = nullptr;  // the fractions page's circle

public slots:
    void Command1_Click();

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
