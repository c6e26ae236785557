// The question area for the question posed: where the numbers, pictures,
// prompt and pie stand and what they show, family by family.

#include "numbers/questionarea.h"

#include "questions/engine.h"
#include "shell/program.h"
#include "shell/state.h"

#include <algorithm>

namespace qm {

namespace {

// Seven picture slots per counting row, matching CountView's arrays; counts are clamped to it so a
// row never shows more than seven pictures.
constexpr int kSlots = 7;

// Places the slots of one counting row: `first` is slot 1, each next one
// `pitch` further out (negative: leftwards).
void placeRow(std::array<Spot, kSlots>& row, int first, int pitch)
{
    // Slot k stands at first + pitch * k, all at top 4960; e.g. first 3640 and pitch -580 give
    // 3640, 3060, … down to 160 for the seventh slot.
    for (int k = 0; k < kSlots; ++k)
        row[k] = {first + pitch * k, 4960};
}

// What starting a turn does to the question area, and placelabels().
void openTurn(QuestionArea& a, const GameSettings& g, const Board& b)
{
    // Turn 0 answers on the left (Label9 at 1920, Label4 at 1150), any other turn on the right
    // (6840, 6060).
    const bool p1 = b.turn == 0;
    // Fractions leave MathLbl(0) as it was; poseLayout hides it there.
    if (g.family != Family::fractions)
        a.math0Visible = true;
    a.label4Visible = false;
    a.label9Left = p1 ? 1920 : 6840;
    // The question mark is used by arithmetic, fraction "of", and every counting kind except plain
    // count.
    a.label9Visible = g.family == Family::arithmetic
                      || (g.family == Family::fractions && g.fraction == FractionKind::of)
                      || (g.family == Family::counting && g.counting != CountingKind::count);
    a.label4Left = p1 ? 1150 : 6060;
    a.correctAnsLeft = p1 ? 1100 : 6030;
}

void showPrompt(QuestionArea& a, Prompt p)
{
    a.label4Caption = promptText(p);
    a.label4Visible = true;
}

// Any operation other than the four gives the blank picture.
OpPic arithmeticPicture(Operation op)
{
    switch (op) {
    case Operation::add: return OpPic::plus;
    case Operation::subtract: return OpPic::minus;
    case Operation::multiply: return OpPic::times;
    case Operation::divide: return OpPic::divide;
    default: return OpPic::blank;
    }
}

// Starts from the sumlayout reset, then moves things per family; it runs when the grids are
// filled, before any pose.
void fillLayout(QuestionArea& a, const GameSettings& g)
{
    sumlayout(a);
    switch (g.family) {
    case Family::arithmetic: {
        const int qmax = g.numberRange.value;
        a.math1Visible = false;
        a.label9Caption = QStringLiteral("?");
        // Addition and subtraction above range 25 are written as a column, Num1 over Num2 with the
        // operator between; range 30 gives the column, 25 stays on one line.
        if ((g.operation == Operation::add || g.operation == Operation::subtract) && qmax > 25) {
            a.num1At = {4000, 4000};
            a.num2At = {4000, 4800};
            a.math0At = {3650, 4400};
            a.column = true;
        }
        a.math0 = arithmeticPicture(g.operation);
        break;
    }
    // Add and subtract rows spread from 3640 leftwards and 5560 rightwards by 580; count rows
    // start closer, at 4240 and 4840, with pitch 600.
    case Family::counting:
        if (g.counting == CountingKind::add || g.counting == CountingKind::subtract) {
            placeRow(a.count.leftAt, 3640, -580);
            placeRow(a.count.rightAt, 5560, 580);
            a.label9Caption = QStringLiteral("?");
            a.math0 = a.math1 = g.counting == CountingKind::add ? OpPic::plus : OpPic::minus;
        } else if (g.counting == CountingKind::count) {
            placeRow(a.count.leftAt, 4240, -600);
            placeRow(a.count.rightAt, 4840, 600);
        } else {
            placeRow(a.count.leftAt, 3640, -580);
            placeRow(a.count.rightAt, 5560, 580);
        }
        break;
    // Every family other than arithmetic and counting is laid out as fractions.
    default:
        a.math1Visible = false;
        switch (g.fraction) {
        // Decimal and percent stack Num1 above the bar and Num2 below it, all near left 4100.
        case FractionKind::decimal:
        case FractionKind::percent:
            a.label9Visible = false;
            a.label5At = {4040, 4440};
            a.newNumVisible = true;
            a.num1At = {4100, 3840};
            a.num2At = {4100, 4800};
            break;
        // "of" puts the fraction at the left, near 2780, leaving room for the word and newNum.
        case FractionKind::of:
            a.label9Caption = QStringLiteral("?");
            a.label5At = {2680, 4500};
            a.newNumVisible = true;
            a.num1At = {2780, 4000};
            a.num2At = {2780, 4860};
            break;
        case FractionKind::pie:
            a.label9Visible = false;
            a.label9Caption.clear();
            break;
        default: break;
        }
        break;
    }
}

// The question area for a question just posed.
void poseLayout(QuestionArea& a, const GameSettings& g, const Question& x, const Board& b)
{
    // openTurn must come first: it hides Label4, which a prompt below may show again.
    openTurn(a, g, b);
    switch (g.family) {
    case Family::arithmetic:
        // In division Num1 shows x.num3, not x.num1.
        a.num1Caption = signtext(x.operation() == Operation::divide ? x.num3 : x.num1);
        a.num2Caption = signtext(x.num2);
        break;
    case Family::counting:
        // MathLbl(1) is shown only when the counting kind's code exceeds 1; sumlayout then zeroes
        // the counts before they are set below.
        a.math1Visible = code(g.counting) > 1;
        sumlayout(a);
        if (x.prompt() == Prompt::none) {
            a.num1Caption = signtext(x.num1);
            a.num2Caption = signtext(x.num2);
        } else {
            a.label9Visible = false;
            showPrompt(a, x.prompt());
        }
        a.count.picset = x.picset;
        // num1 = 9 would show 7 pictures; negatives show none.
        a.count.left = std::clamp(x.num1, 0, kSlots);
        a.count.right = std::clamp(int(x.num2), 0, kSlots);
        break;
    default:
        a.math0Visible = false;
        switch (x.fraction()) {
        case FractionKind::pie: {
            showPrompt(a, x.prompt());
            PieView& pie = a.pie;
            pie.visible = true;
            pie.slices = x.num1;
            pie.colour = x.pieColour;
            // A whole pie colours every slice from slice 0; with fraction range 1 or less a part
            // pie colours one slice from x.spin, otherwise x.fracnum slices from 0. E.g. 8 slices,
            // fracnum 3: range 1 gives 1 slice at spin, range 2 gives 3 from 0.
            pie.whole = x.fracnum == x.num1;
            const bool single = g.fractionRange.value <= 1;
            pie.from = single && !pie.whole ? int(x.spin) : 0;
            pie.coloured = pie.whole ? x.num1 : (single ? 1 : x.fracnum);
            break;
        }
        case FractionKind::decimal:
        case FractionKind::percent:
            a.label5Visible = true;
            showPrompt(a, x.prompt());
            a.num1Caption = signtext(x.num1);
            a.num2Caption = signtext(x.num2);
            break;
        case FractionKind::of:
            a.label5Visible = true;
            a.label6Visible = true;
            // Num1 shows x.num3, Num2 x.num1, and newNum the product; num1 4 and num2 5 give "20".
            a.num1Caption = plaintext(x.num3);
            a.num2Caption = plaintext(x.num1);
            a.newNumCaption = plaintext(x.num1 * x.num2);
            break;
        default: break;
        }
        break;
    }
}

}  // namespace

// These defaults (top 4980, pitch 600) hold until fillLayout places the rows at top 4960.
CountView::CountView()
{
    for (int k = 0; k < kSlots; ++k) {
        leftAt[k] = {3840 - 600 * k, 4980};
        rightAt[k] = {5280 + 600 * k, 4980};
    }
}

// One shared area for the program; fillgrids and askquestion both write into it.
QuestionArea& questionArea() { return program().part<QuestionArea>(); }

// Only hides and empties: positions, newNumVisible and the operator visibilities stay as they
// were.
void clearquestion(QuestionArea& a)
{
    a.label9Visible = false;
    a.pie.visible = false;
    a.label5Visible = false;
    a.label6Visible = false;
    a.label4Visible = false;
    a.count.left = 0;
    a.count.right = 0;
    a.math0 = OpPic::blank;
    a.math1 = OpPic::blank;
    a.num1Caption.clear();
    a.num2Caption.clear();
    a.newNumCaption.clear();
}

// These places differ from the struct defaults (Num2 5400, tops 3960), so a layout after sumlayout
// always uses 4100.
void sumlayout(QuestionArea& a)
{
    a.pie.visible = false;
    a.label5Visible = false;
    a.label6Visible = false;
    a.newNumVisible = false;
    a.num1At = {3120, 4100};
    a.num2At = {5200, 4100};
    a.column = false;
    a.math0At = {4590, 4200};
    a.count.left = 0;
    a.count.right = 0;
}

void fillgrids(Board& b, const std::array<Practice*, 2>& practice)
{
    fillcells(b, practice);
    fillLayout(questionArea(), gameSettings(state()));
}

// A different game resets the step so that all of its steps replay.
const QuestionArea& followGame(QuestionArea& a, const NumbersGame& game)
{
    if (a.game != &game) {
        a.game = &game;
        a.step = 0;
    }
    const AreaSteps& st = game.areaSteps();
    enum Kind { Cleared, Begun, Filled, Posed };
    std::array<std::pair<int, Kind>, 4> steps{{{st.cleared, Cleared}, {st.begun, Begun},
                                               {st.filled, Filled}, {st.posed, Posed}}};
    // Sorting by step counter applies the steps in the order the game did them; any counter at or
    // below a.step was already shown. E.g. a.step 5, cleared 3, begun 4, filled 6, posed 7: only
    // Filled then Posed run.
    std::sort(steps.begin(), steps.end());
    const GameSettings g = game.settings();
    for (const auto& [at, kind] : steps) {
        if (at <= a.step)
            continue;
        switch (kind) {
        case Cleared: clearquestion(a); break;
        case Begun:
            a.label4Visible = false;
            a.math0Visible = a.math1Visible = false;
            a.label5Visible = a.label6Visible = false;
            a.label9Caption.clear();
            break;
        case Filled: fillLayout(a, g); break;
        case Posed:
            if (game.question()) {
                Board turn;
                turn.turn = game.posedTurn();
                // poseLayout reads only the board's turn (through openTurn), so a Board carrying
                // just posedTurn is enough.
                poseLayout(a, g, *game.question(), turn);
            }
            break;
        }
    }
    // Recording st.last makes the next call replay only newer steps.
    a.step = st.last;
    // The question mark follows the game after every replay, overriding what the layouts set.
    a.label9Visible = game.questionMarkLit();
    if (game.answerShown()) {
        const bool p1 = game.turn() == 0;
        // Same answering-side places as openTurn uses.
        a.label4Left = p1 ? 1150 : 6060;
        a.correctAnsLeft = p1 ? 1100 : 6030;
        a.label4Visible = true;
        a.label4Caption = QStringLiteral("The answer is");
    }
    return a;
}

const QuestionArea& askquestion(const Board& b, Practice* practice)
{
    // posequestion draws the question for this board first; the layout then fills the shared area,
    // which is returned for rendering.
    const Question x = posequestion(b, practice);
    QuestionArea& a = questionArea();
    poseLayout(a, gameSettings(state()), x, b);
    return a;
}

}  // namespace qm
