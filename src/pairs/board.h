#pragma once
// The boards of the two pairs games, without widgets: sixteen cards in a
// 4 x 4 grid (index = 4 x row + column), dealt from rnd().
//
// Sum pairs: eight sums of the current game settings (through sumtext) and
// their eight answers, each pair written in the same colour. Picture pairs:
// eight of the 24 pictures, each on two cards.

#include <QString>

#include <array>
#include <functional>

namespace qm {

constexpr int kPairCards = 16;
constexpr double kAnswerCard = 10000;   // cardval of every answer card

struct SumCard {
    QString text;
    int colour = 0;              // standard 16-colour palette entry 9..15
    bool issum = false;          // a sum, not an answer
    double cardval = kAnswerCard;
    double pt = 16.5;            // font size at design scale (x xscale)
    bool lowered = false;        // face moved down 40 twips (x xscale)
    int made = -1;               // order the card was made in, 0..15
};

using SumBoard = std::array<SumCard, kPairCards>;

// "Match sums with answers of the same color." in the user's spelling.
QString sumInstruction();

// Easier sums for arithmetic: the range of qs().qmax shrinks for addition
// and subtraction above 20 and for multiplication and division above 6;
// the times-table mode keeps it. It stays until the next game sets it.
void easeRange();

// Deals a new sum board from the current settings (easeRange first).
SumBoard buildSumBoard();

// Font size and placing of a card text of this length.
void cardFont(SumCard& card);

// One sum and one answer, in the same colour, the answer's leading number
// being the sum's value ("25%" reads as 25). Either order.
bool cardsMatch(const SumCard& a, const SumCard& b);

// Each colour has its own shape, drawn on both cards of a pair, so a child
// who cannot tell red from green tells the pairs apart by shape. The rule is
// still the colour: the shape follows from it.
enum class CardMark { Circle, Triangle, Square, Diamond, Star, Cross, Hexagon, None };
CardMark cardMark(int colour);

// What a screen reader says for a turned card: its text and its colour
// ("3 + 4, red"), as two pairs with the same answer differ only by colour.
QString cardName(const SumCard& card);

// ------------------------------------------------------------ pictures

constexpr int kPictures = 24;

// Resource path and spoken name of picture k of the store (0..23).
QString pairPicturePath(int k);
QString pairPictureName(int k);

using PictureBoard = std::array<int, kPairCards>;   // picture k on each card

// Deals eight different pictures, each on two cards. `between` runs
// between the draws of a card place (pending events in the window).
PictureBoard buildPictureBoard(const std::function<void()>& between = {});

}  // namespace qm
