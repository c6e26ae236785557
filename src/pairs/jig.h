#pragma once
// The picture pairs game: eight of the 24 pictures, each under two of the
// sixteen covers.

#include "pairs/board.h"
#include "pairs/pairsgame.h"

namespace qm {

class Picture;

class jig : public PairsGame {
    Q_OBJECT
public:
    explicit jig(QWidget* parent = nullptr);
    void Form_Load();

    std::array<Picture*, kPairCards> Image1;
    PictureBoard board{};

protected:
    QWidget* face(int i) const override;
    bool matches(int a, int b) const override;
    void cleared() override;
    QString helpText() const override;
    QString clearQuestion() const override;
};

}  // namespace qm
