/*
 * Deals and describes the two pairs boards. buildSumBoard makes a sum from sumtext() for every
 * even card and its answer for the next, sharing one random colour, and places each at a random
 * free spot; cardsMatch then compares an answer's parsed cell value with the value stored on the
 * sum. buildPictureBoard puts eight different pictures on two random free cards each. Colour and
 * picture indices map to shapes, names and resource paths for drawing and screen readers.
 */
#include "pairs/board.h"

#include "questions/engine.h"
#include "core/grid.h"
#include "shell/services.h"
#include "shell/state.h"

namespace qm {

QString sumInstruction()
{
    QString text = QStringLiteral("Match sums with answers of the same color.");
    // The first "or" in the text is the one in "color", so other spellings get "colour".
    if (!state().usspell)
        text.replace(text.indexOf(QLatin1String("or")), 2, QStringLiteral("our"));
    return text;
}

void easeRange()
{
    const State& st = state();
    QuestionVars& q = qs();
    const GameSettings g = gameSettings(st);
    if (g.family != Family::arithmetic || st.onetable == 1)
        return;
    // Codes below multiply are addition and subtraction; qmax 40 becomes 30, while multiplication
    // at 10 becomes 9 and at 7 becomes int(6.3) = 6.
    const bool addOrSubtract = code(g.operation) < code(Operation::multiply);
    if (addOrSubtract && q.qmax > 20)
        q.qmax = 20 + (q.qmax - 20) / 2;
    else if (!addOrSubtract && q.qmax > 6)
        q.qmax = int(q.qmax * 0.9);
}

void cardFont(SumCard& card)
{
    const State& st = state();
    const qsizetype len = card.text.size();
    // More than 6 characters gives 13.5 pt, 5 or 6 gives 15, 4 or fewer 16.5; fraction "of" texts
    // over 4 characters get 12.75 and are always lowered.
    card.pt = len > 6 ? 13.5 : len >= 5 ? 15 : 16.5;
    card.lowered = false;
    if (len > 4 && Family(st.gamtype) == Family::fractions && FractionKind(st.frtype) == FractionKind::of) {
        card.pt = 12.75;
        card.lowered = card.pt < 14;
    }
}

SumBoard buildSumBoard()
{
    const State& st = state();
    const QuestionVars& q = qs();
    easeRange();
    SumBoard board;
    std::array<bool, kPairCards> used{};
    int colour = 9;
    for (int c = 0; c < kPairCards; ++c) {
        const bool sum = c % 2 == 0;
        if (sum) {
            sumtext();
            // Each sum picks palette entry 9..15; the answer made next keeps that colour.
            colour = 9 + int(rnd() * 7);
        }
        int p = 0;
        do
            p = int(rnd() * kPairCards);
        while (used[p]);
        used[p] = true;
        SumCard& card = board[p];
        card.made = c;
        card.issum = sum;
        card.colour = colour;
        if (sum) {
            card.text = q.sumstr;
            // Decimals compare by their written form, as the answer card shows it.
            Cell value;
            // The answer text goes through setCellText, so the sum carries the value its answer
            // card will parse to; answer cards keep kAnswerCard.
            setCellText(value, q.sumans);
            card.cardval = value.value;
        } else {
            card.text = q.sumans;
            if (Family(st.gamtype) == Family::fractions && FractionKind(st.frtype) == FractionKind::percent)
                card.text += QLatin1Char('%');
        }
        cardFont(card);
    }
    return board;
}

bool cardsMatch(const SumCard& a, const SumCard& b)
{
    // Two sums, two answers, or different colours never match, even with equal values.
    if (a.issum == b.issum || a.colour != b.colour)
        return false;
    const SumCard& sum = a.issum ? a : b;
    const SumCard& answer = a.issum ? b : a;
    Cell value;
    setCellText(value, answer.text);
    return value.value == sum.cardval;
}

CardMark cardMark(int colour)
{
    // Palette entries 9..15: blue, green, light blue, red, pink, yellow, white.
    static const std::array<CardMark, 7> marks{CardMark::Circle,  CardMark::Triangle,
                                               CardMark::Square,  CardMark::Diamond,
                                               CardMark::Star,    CardMark::Cross,
                                               CardMark::Hexagon};
    const int k = colour - 9;
    // Colours outside 9..15 get no mark.
    return k >= 0 && k < int(marks.size()) ? marks[size_t(k)] : CardMark::None;
}

QString cardName(const SumCard& card)
{
    // Palette entries 9..15, named as a child would.
    static const std::array<const char*, 7> names{"blue",    "green",  "light blue", "red",
                                                  "pink",    "yellow", "white"};
    const int k = card.colour - 9;
    // Outside 9..15 only the text is spoken.
    if (k < 0 || k >= int(names.size()))
        return card.text;
    return card.text + QStringLiteral(", ") + QLatin1String(names[size_t(k)]);
}

// ------------------------------------------------------------ pictures

namespace {

const std::array<const char*, kPictures>& pictureNames()
{
    static const std::array<const char*, kPictures> names{
        "sun",       "heart",    "house",  "tree",    "flower",  "car",
        "boat",      "ball",     "balloon", "umbrella", "cup",   "key",
        "drum",      "rocket",   "snail",  "butterfly", "mushroom", "carrot",
        "banana",    "grapes",   "ice cream", "kite",  "snowman", "cloud"};
    return names;
}

}  // namespace

QString pairPictureName(int k)
{
    // Out-of-range indices are clamped; 30 gives picture 23.
    return QString::fromLatin1(pictureNames()[qBound(0, k, kPictures - 1)]);
}

QString pairPicturePath(int k)
{
    QString file = pairPictureName(k);
    // Spaces become underscores in file names, so "ice cream" loads ice_cream.svg.
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral(":/pictures/pairs/") + file + QStringLiteral(".svg");
}

PictureBoard buildPictureBoard(const std::function<void()>& between)
{
    PictureBoard board;
    // -1 marks a card with no picture yet.
    board.fill(-1);
    std::array<bool, kPictures> available;
    available.fill(true);
    for (int pair = 0; pair < kPairCards / 2; ++pair) {
        int k = 0;
        do
            k = int(rnd() * kPictures);
        while (!available[k]);
        for (int twice = 0; twice < 2; ++twice) {
            int p = 0;
            for (;;) {
                p = int(rnd() * kPairCards);
                if (board[p] < 0)
                    break;
                // Runs only after a draw lands on a taken card, never before the draw that
                // succeeds.
                if (between)
                    between();
            }
            board[p] = k;
        }
        // A picture is marked used after both of its cards are placed, so no picture appears on
        // more than two cards.
        available[k] = false;
    }
    return board;
}

}  // namespace qm
