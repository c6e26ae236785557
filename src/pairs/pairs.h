#pragma once
// The sum pairs game: eight sums of the current game settings and their
// answers, each pair in one colour, under sixteen covers.

#include "pairs/board.h"
#include "pairs/pairsgame.h"

#include <QColor>
#include <QWidget>

class QPainter;
class QRectF;

namespace qm {

// A card face: the text in the pair's colour on light yellow, outlined so
// the white and yellow pairs stay readable, and made smaller when it would
// not fit the card; in its top left corner the colour's shape, outlined too. A screen reader hears it (text and colour) only once it
// is turned.
class CardFace : public QWidget {
    Q_OBJECT
public:
    explicit CardFace(QWidget* parent = nullptr);
    void setCard(const QString& text, const QColor& colour, double pt,
                 CardMark mark = CardMark::None);
    QString text() const { return text_; }
    QColor colour() const { return colour_; }
    CardMark mark() const { return mark_; }
    // The name a screen reader hears: empty while the card is covered.
    void setTold(const QString& name);
    // The point size the text is drawn at.
    double fittedSize() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Where the mark goes: the top left corner.
    QRectF markBox() const;
    void paintMark(QPainter& p) const;

    QString text_;
    QColor colour_;
    CardMark mark_ = CardMark::None;
};

class SumPairsWindow : public PairsGame {
    Q_OBJECT
public:
    explicit SumPairsWindow(QWidget* parent = nullptr);
    void load();

    std::array<CardFace*, kPairCards> faces;   // Label1(0..15)
    SumBoard board;

protected:
    QWidget* face(int i) const override { return faces[i]; }
    void tellFace(int i, bool told) override { faces[i]->setTold(told ? faceName(i) : QString()); }
    QString faceName(int i) const override { return cardName(board[i]); }
    bool matches(int a, int b) const override;
    QString helpText() const override;
    QString clearQuestion() const override;
};

}  // namespace qm
