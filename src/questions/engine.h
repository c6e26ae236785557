#pragma once
// The program's forms of the question source (core/questionsource.h) and the
// question area the main window renders, while the Numbers Game still reads
// its question from program-wide state.
//
// Settings come from `state()` (gamtype, cnttype, optype, frtype, onetable,
// the range bars' CURRENT values), the operand memory and the question drawn
// live in `qs()`, the answer in `state().answer`. Random numbers come from
// the random service. Variant names and range limits live here too.

#include "core/grid.h"
#include "core/numbertext.h"
#include "core/pickers.h"
#include "core/practice.h"
#include "core/question.h"
#include "shell/state.h"

#include <QString>

#include <array>

namespace qm {

// ---------------------------------------------------------------- settings

// One variant of one family: its code, name and range limits.
struct VariantInfo {
    int gamtype;      // 1 counting, 2 arithmetic, 3 fractions
    int code;         // cnttype, optype or frtype
    int onetable;     // 1 only for the times-table variant of multiplication
    const char* name; // as gamename() writes it
    int min;          // range bar limits and small change
    int max;
    int step;
};

// All twelve variants, in the order families and codes are numbered.
const std::array<VariantInfo, 12>& variants();
// The variant of these settings, or nullptr when the codes are out of range.
const VariantInfo* findVariant(int gamtype, int code, int onetable);
// The variant of these settings, or nullptr.
const VariantInfo* currentVariant(const State& settings);

// The name of the settings' variant; their gamedesc when none matches.
QString gamename(const State& settings);
// The variant whose limits the family's range bar takes, or nullptr.
const VariantInfo* limitsVariant(const State& settings);
// The bar with the variant's limits; the value moves to a limit it now lies
// beyond.
RangeBar setlimits(RangeBar bar, const VariantInfo& limits);
// Applies the current settings' limits to their family's range bar in state().
void setlimits();
// "You will be playing a game of ..." for the current settings; also leaves
// gamedesc and speedtext as they were built.
QString makedesc();

// ------------------------------------------------------- the question area
// What the main window's question area shows. Positions are twips at design
// size (the window multiplies by xscale / yscale). Defaults are the main
// window's design layout.

struct Spot {
    int left = 0;
    int top = 0;
};

// Operator pictures: the range dialogs' Picture1..4 (plus, minus, times,
// divide); `blank` is the blank template Image1(4).
enum class OpPic { blank, plus, minus, times, divide };

// Picture1, the fraction pie. Drawn in its own coordinates: centre
// (kPieCentre, kPieCentre) x scale, radius kPieRadius x xscale; angles run
// counter-clockwise from 3 o'clock, each slice 360 / slices degrees.
struct PieView {
    bool visible = false;
    int slices = 0;       // num1
    int from = 0;         // first coloured slice (level 1: spin, else 0)
    int coloured = 0;     // coloured slices from `from` on (fracnum, or 1 at level 1)
    int colour = 2;       // fill: standard 16-colour palette entry 2..14
    bool whole = false;   // the whole circle filled with a magenta outline; no slice lines
};
constexpr int kPieCentre = 1055;
constexpr int kPieRadius = 1050;
constexpr int kPieOutline = 5;   // palette: magenta outline of the coloured part
constexpr int kPieLines = 0;     // palette: black outline of every slice, both radii

// counter(1..7) (left group) and counter1(1..7) (right group).
struct CountView {
    int picset = 0;  // picture kind 0..3: Image1(picset), the symbol templates
    int left = 0;    // counter(1..left) show the picture, the rest are blank
    int right = 0;   // counter1(1..right) likewise
    std::array<Spot, 7> leftAt;   // leftAt[k - 1] is counter(k)
    std::array<Spot, 7> rightAt;  // rightAt[k - 1] is counter1(k)
    CountView();
};

struct QuestionArea {
    // Num1, Num2 and newNum: captions and places. `column`: Num1 and Num2
    // right-aligned (the sum written as a column); otherwise centred.
    QString num1Caption;
    QString num2Caption;
    QString newNumCaption;
    Spot num1At{3120, 3960};
    Spot num2At{5400, 3960};
    bool column = false;
    bool newNumVisible = false;   // newNum keeps its design place (5400, 4305)

    // MathLbl(0) and MathLbl(1): operator pictures. MathLbl(1) keeps its
    // design place (4605, 4995).
    OpPic math0 = OpPic::blank;
    OpPic math1 = OpPic::blank;
    bool math0Visible = false;
    bool math1Visible = false;
    Spot math0At{4590, 4200};

    // Label9: the blinking question mark, on the answering player's side.
    QString label9Caption;
    bool label9Visible = false;
    int label9Left = 1920;

    // Label4: the prompt ("What fraction?", "What decimal?", "What %?",
    // "How Many ?"), and where it and CorrectAns stand (answering side).
    QString label4Caption;
    bool label4Visible = false;
    int label4Left = 1140;
    int correctAnsLeft = 1095;

    // Label5: the fraction bar "-------"; Label6: the word "of" (design place).
    bool label5Visible = false;
    Spot label5At{2900, 4260};
    bool label6Visible = false;

    PieView pie;       // Picture1
    CountView count;   // counter(i), counter1(i)
};

// ------------------------------------------------------ working variables

struct QuestionVars {
    int num1 = 0;
    double num2 = 0;   // units per slice in the pie variant need not be whole
    int num3 = 0;
    int fracnum = 0;
    int qmax = 0;
    int qmin = 0;
    // Operand memory, kept for the whole run (the decimal generator keeps its
    // last two answers in last1 / last1b).
    double last1 = 0;
    double last1b = 0;
    int last2 = 0;
    int last2b = 0;
    int picset = 0;
    int lastpic = 0;
    double spin = 0;

    QString sumstr;    // sumtext(): the question as one line
    QString sumans;    // sumtext(): its answer as text ("0.75" for decimals)

    int draws = 0;     // questions generated by the last pose, the accepted one included
    bool practised = false;   // the last pose asked one of the child's weak facts
    QuestionArea area; // the question area as the fill and pose routines leave it
};

// The program-wide working variables. Tests reset them with `qs() = {}`.
QuestionVars& qs();

// ------------------------------------------------------------- generators


// The program's picks: from the settings and qs(), into qs() (and pickdec's
// answer into state().answer).
void pickpair();
void picksmall();
void pickcount();
void pickfrac();
void pickpart();
void pickdec();

// ------------------------------------------------- filling and posing
// The window's order, as startgam and nextquest run it:
//   startgam:  fillgrids(board); startturn(); askquestion(board);
//   nextquest: startturn(); askquestion(board);
// startturn (the window's) may hand the turn over; keep `board.turn` in step
// with whose grid answers before asking. The window also stops Timer2 when
// it fills. A pose changes only `qs()` and `state().answer` and
// returns the whole question area to render; that includes what opening a
// turn does there (Label9 on the answering side and shown for the families
// that use it, Label4 hidden unless a prompt follows, MathLbl(0) shown in
// counting and arithmetic) and where Label4 and CorrectAns stand.

// `practice`: each player's practice of weak facts, or none (see
// QuestionSource); qs().practised says whether the question asked was one.
void fillgrids(Board& board, const std::array<Practice*, 2>& practice = {});   // 48 cells and the family's layout
const QuestionArea& askquestion(const Board& board, Practice* practice = nullptr);

// The question in qs() and state().answer as a value.
Question currentQuestion();

// Empties the question area as clearing the board does: hides Label9,
// Picture1, Label5, Label6 and Label4; blanks the counting and operator
// pictures; empties Num1, Num2 and newNum.
void clearquestion(QuestionArea& area);
// Resets the question area to one line: Num1, operator, Num2; hides the
// pie, bar, "of" and newNum; blanks the counting pictures.
void sumlayout(QuestionArea& area);

// ------------------------------------------------------ answer matching

// Whether the answer is a single-precision value (the fraction family):
// cell values are then rounded to single precision before comparing.
bool singleanswer();
// Whether this cell's value is `state().answer` (its text "1/3" also matches
// 0.33 in the pie variant). Used by ansongrid and by checking a click.
bool cellmatches(const Cell& cell);
// Whether this cell's value is `value`, compared as with the answer: a cell
// is the answer to every way of writing its number.
bool cellhasvalue(const Cell& cell, double value);
// Whether a covered cell of the answering grid (board.turn) matches the
// answer, or player 1's cell 1 is still empty.
bool ansongrid(const Board& board);

// ------------------------------------------------------------ text form

// One question of the current family as text: qs().sumstr, state().answer
// and qs().sumans. Counting and the pie variant leave all three unchanged.
void sumtext();
// The current question in that form, from the working variables, without
// drawing: "8 - 3", "24 / 4", "3 x 9", "3 / 4", "3/4 of 20"; for counting the
// left and right groups "4 3", for the pie "fracnum/num1".
QString questiontext();

// The answer as the CorrectAns label shows it after a miss: pie fractions
// "4/6 or 2/3", "3/3 or 1"; decimals "0.0#"; otherwise plain decimal.
QString correctanstext();

}  // namespace qm
