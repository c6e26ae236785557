/*
 * Builds the picture pairs window: a light yellow card area holding sixteen square Picture faces,
 * four per row, and a board of pictures dealt again on each load. PairsGame drives the round; this
 * class supplies the faces, their names, the match test (the same picture) and the texts.
 */
#include "pairs/jig.h"

#include "ui/picture.h"
#include "shell/forms.h"
#include "sound/sound.h"

#include <QLabel>

namespace qm {

namespace {

// Twips, in the order of PairsGame::Layout's fields: client area, instruction, card area, cover
// lefts, cover tops, cover size, goes caption, goes count and Exit.
const PairsGame::Layout kJigLayout{
    {4470, 4890},
    {345, 120, 3795, 315},
    {540, 570, 3510, 3315},
    {495, 1395, 2295, 3195},
    {540, 1380, 2220, 3060},
    {915, 855},
    {1350, 3990},
    {2580, 3975},
    {1695, 4395},
};

constexpr std::array<int, 4> kJigFaceLeft{180, 1080, 1980, 2865};
constexpr std::array<int, 4> kJigFaceTop{150, 990, 1830, 2685};

}  // namespace

PicturePairsWindow::PicturePairsWindow(QWidget* parent) : PairsGame("jig", kJigLayout, Finale::Pictures, parent)
{
    QPalette pal = cardArea->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 224));
    cardArea->setPalette(pal);
    instruction->setText(QStringLiteral("Match pairs of pictures"));
    for (int i = 0; i < kPairCards; ++i) {
        auto* img = new Picture(cardArea);
        img->setObjectName(QStringLiteral("Image1_%1").arg(i));
        // The second row stands 15 twips to the right in its first three columns.
        const int left = kJigFaceLeft[i % 4] + (i >= 4 && i <= 6 ? 15 : 0);
        placeTwips(img, left, kJigFaceTop[i / 4], 480, 480);
        faces[i] = img;
    }
}

QWidget* PicturePairsWindow::face(int i) const
{
    return faces[i];
}

void PicturePairsWindow::tellFace(int i, bool told)
{
    const QString name = told ? faceName(i) : QString();
    // A face with no picture yet is left unnamed, and the name is set again only when it changes.
    if (!faces[i]->picture().isEmpty() && name != faces[i]->accessibleName())
        faces[i]->setPicture(faces[i]->picture(), name);
}

QString PicturePairsWindow::faceName(int i) const
{
    return pairPictureName(board[i]);
}

void PicturePairsWindow::load()
{
    opensnd();
    beginRound();
    place();
    // The faces are emptied and rendered before the deal, so no picture of the previous board is
    // drawn once the new round has begun.
    for (Picture* img : faces)
        img->setPicture(QString(), QString());
    render();
    board = buildPictureBoard();
    for (int p = 0; p < kPairCards; ++p)
        faces[p]->setPicture(pairPicturePath(board[p]), QString());
    render();
}

bool PicturePairsWindow::matches(int a, int b) const
{
    return board[a] == board[b];
}

QString PicturePairsWindow::helpText() const
{
    return QStringLiteral(
        "The aim is to make all the boxes disappear by clicking on pairs of identical "
        "pictures.The problem is finding the pairs of identical pictures! This is a traditional "
        "memory game and you can enter best (lowest) scores into the Hall of Fame.");
}

QString PicturePairsWindow::clearQuestion() const
{
    return QStringLiteral("Are you sure you want to completely erase previous high scores?");
}

}  // namespace qm
