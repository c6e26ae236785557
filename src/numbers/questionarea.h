#pragma once
// The Numbers window's question area as data: what it shows and where,
// built from the question the question source posed. No widgets here: the
// main window renders it.

#include "core/grid.h"
#include "core/practice.h"
#include "core/numbersgame.h"
#include "core/question.h"
#include "ui/pieview.h"

#include <QString>

#include <array>

namespace qm {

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

    // The game whose steps this shows, and the last step shown.
    const void* game = nullptr;
    int step = 0;
};

// The program's question area (a part of the program, reset with it).
QuestionArea& questionArea();

// ------------------------------------------------- filling and posing
// The window's order, as startgam and nextquest run it:
//   startgam:  fillgrids(board); startturn(); askquestion(board);
//   nextquest: startturn(); askquestion(board);
// startturn (the window's) may hand the turn over; keep `board.turn` in step
// with whose grid answers before asking. The window also stops Timer2 when
// it fills. A pose changes only `qs()`, `state().answer` and the area, and
// returns the whole question area to render; that includes what opening a
// turn does there (Label9 on the answering side and shown for the families
// that use it, Label4 hidden unless a prompt follows, MathLbl(0) shown in
// counting and arithmetic) and where Label4 and CorrectAns stand.

// `practice`: as fillcells and posequestion take it.
void fillgrids(Board& board, const std::array<Practice*, 2>& practice = {});   // 48 cells and the family's layout
const QuestionArea& askquestion(const Board& board, Practice* practice = nullptr);

// The question area for what the game has done since `area` last followed
// it (cleared, begun, filled, posed, in that order of time), then the
// question mark and "The answer is" as the game has them.
const QuestionArea& followGame(QuestionArea& area, const NumbersGame& game);

// Empties the question area as clearing the board does: hides Label9,
// Picture1, Label5, Label6 and Label4; blanks the counting and operator
// pictures; empties Num1, Num2 and newNum.
void clearquestion(QuestionArea& area);
// Resets the question area to one line: Num1, operator, Num2; hides the
// pie, bar, "of" and newNum; blanks the counting pictures.
void sumlayout(QuestionArea& area);

}  // namespace qm
