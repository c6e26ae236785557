#pragma once
// The picture pairs game: eight of the 24 pictures, each under two of the
// sixteen covers.

#include "pairs/board.h"
#include "pairs/pairsgame.h"

namespace qm {

class Picture;

class PicturePairsWindow : public PairsGame {
    Q_OBJECT
public:
    explicit PicturePairsWindow(QWidget* parent = nullptr);
    void load();

    std::array<Picture*, kPairCards> faces;   // Image1(0..15)
    PictureBoard board{};

protected:
    QWidget* face(int i) const override;
    void tellFace(int i, bool told) override;
    QString faceName(int i) const override;
    bool matches(int a, int b) const override;
    QString helpText() const override;
    QString clearQuestion() const override;
};

}  // namespace qm
