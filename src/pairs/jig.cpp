#include "pairs/jig.h"

#include "ui/picture.h"
#include "shell/forms.h"
#include "shell/services.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace qm {

namespace {

const PairsGame::Layout kLayout{
    {4470, 4890},
    {345, 120, 3795, 315},
    {540, 570, 3510, 3315},
    {495, 1395, 2295, 3195},
    {540, 1380, 2220, 3060},
    {915, 855},
    {1200, 7500},
    {1350, 3990},
    {2580, 3975},
    {1695, 4395},
};

constexpr std::array<int, 4> kFaceLeft{180, 1080, 1980, 2865};
constexpr std::array<int, 4> kFaceTop{150, 990, 1830, 2685};

}  // namespace

jig::jig(QWidget* parent) : PairsGame("jig", kLayout, parent)
{
    QPalette pal = Picture1->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 224));
    Picture1->setPalette(pal);
    Label4->setText(QStringLiteral("Match pairs of pictures"));
    for (int i = 0; i < kPairCards; ++i) {
        auto* img = new Picture(Picture1);
        img->setObjectName(QStringLiteral("Image1_%1").arg(i));
        // The second row stands 15 twips to the right in its first three columns.
        const int left = kFaceLeft[i % 4] + (i >= 4 && i <= 6 ? 15 : 0);
        placeTwips(img, left, kFaceTop[i / 4], 480, 480);
        Image1[i] = img;
    }
    for (QPushButton* b : Command1)
        b->raise();
}

QWidget* jig::face(int i) const
{
    return Image1[i];
}

void jig::Form_Load()
{
    opensnd();
    state().pairsmode = 1;
    place();
    newBoard();
    for (Picture* img : Image1)
        img->setPicture(QString(), QString());
    board = buildPictureBoard([] { QCoreApplication::processEvents(); });
    for (int p = 0; p < kPairCards; ++p)
        Image1[p]->setPicture(pairPicturePath(board[p]), pairPictureName(board[p]));
}

bool jig::matches(int a, int b) const
{
    return board[a] == board[b];
}

void jig::cleared()
{
    QCoreApplication::processEvents();
    clearsnd();
    pause(0);
    Timer1->start();
    winsnd();
    offerScore();
}

QString jig::helpText() const
{
    return QStringLiteral(
        "The aim is to make all the boxes disappear by clicking on pairs of identical "
        "pictures.The problem is finding the pairs of identical pictures! This is a traditional "
        "memory game and you can enter best (lowest) scores into the Hall of Fame.");
}

QString jig::clearQuestion() const
{
    return QStringLiteral("Are you sure you want to completely erase previous high scores?");
}

}  // namespace qm
