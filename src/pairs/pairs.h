#pragma once
// The sum pairs game: eight sums of the current game settings and their
// answers, each pair in one colour, under sixteen covers.

#include "pairs/board.h"
#include "pairs/pairsgame.h"

#include <QLabel>

namespace qm {

// A card face: the text in the pair's colour on light yellow, outlined so
// the white and yellow pairs stay readable, and made smaller when it would
// not fit the card.
class CardFace : public QLabel {
    Q_OBJECT
public:
    explicit CardFace(QWidget* parent = nullptr);
    void setCard(const QString& text, const QColor& colour, double pt);
    QColor colour() const { return colour_; }
    // The point size the text is drawn at.
    double fittedSize() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
};

class pairs : public PairsGame {
    Q_OBJECT
public:
    explicit pairs(QWidget* parent = nullptr);
    void Form_Load();

    std::array<CardFace*, kPairCards> Label1;
    SumBoard board;

protected:
    QWidget* face(int i) const override { return Label1[i]; }
    bool matches(int a, int b) const override;
    void cleared() override;
    QString helpText() const override;
    QString clearQuestion() const override;
};

}  // namespace qm
