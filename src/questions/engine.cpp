// Filling the grids and posing questions. A pose draws questions until its
// answer stands on a covered cell of the answering grid, then describes the
// question area for the window.

#include "questions/draws.h"

#include "questions/engine.h"
#include "shell/program.h"
#include "shell/state.h"

#include <algorithm>
#include <cstdlib>

namespace qm {

namespace {

constexpr int kSlots = 7;

// Player 1's or player 2's side of the question area.
bool player1Answers(const Board& b) { return b.turn == 0; }

// Places the slots of one counting row: `first` is slot 1, each next one
// `pitch` further out (negative: leftwards).
void placeRow(std::array<Spot, kSlots>& row, int first, int pitch)
{
    for (int k = 0; k < kSlots; ++k)
        row[k] = {first + pitch * k, 4960};
}

// What starting a turn does to the question area, and placelabels().
void openTurn(const Board& b)
{
    const State& st = state();
    QuestionArea& a = qs().area;
    const bool p1 = player1Answers(b);
    if (st.gamtype < 3)
        a.math0Visible = true;
    a.label4Visible = false;
    a.label9Left = p1 ? 1920 : 6840;
    a.label9Visible = st.gamtype == 2 || (st.gamtype == 3 && st.frtype == 2)
                      || (st.gamtype == 1 && st.cnttype != 1);
    a.label4Left = p1 ? 1150 : 6060;
    a.correctAnsLeft = p1 ? 1100 : 6030;
}

void showPrompt(const QString& text)
{
    QuestionArea& a = qs().area;
    a.label4Caption = text;
    a.label4Visible = true;
}

// Subtraction as dosub writes it: the operands in order, the answer in state().
void storeSub(QuestionVars& q)
{
    const Sum s = dosub(q.num1, int(q.num2));
    q.num1 = s.first;
    q.num2 = s.second;
    state().answer = s.answer;
}

// The arithmetic answer of the drawn operands; sets state().answer.
double sumAnswer()
{
    State& st = state();
    QuestionVars& q = qs();
    double& answer = st.answer;
    switch (st.optype) {
    case 1: answer = q.num1 + q.num2; break;
    case 2: storeSub(q); break;
    case 3: answer = q.num1 * q.num2; break;
    case 4: {
        const Sum s = dodiv(q.num1, int(q.num2));
        q.num3 = s.first;
        answer = s.answer;
        break;
    }
    default: break;
    }
    return answer;
}

double countCellValue()
{
    const QuestionVars& q = qs();
    switch (state().cnttype) {
    case 2: return q.num1 + q.num2;
    case 3: return std::abs(q.num1 - int(q.num2));
    default: return q.num1;
    }
}

// Fills cell i of both grids, player 1's first, each from a fresh pick.
template <typename Pick>
void fillBoth(Board& b, int i, double font, Pick pick)
{
    for (Grid& g : b.grid) {
        Cell& c = g.cells[i];
        setCellText(c, pick());
        c.font = font;
    }
}

OpPic arithmeticPicture(int optype)
{
    switch (optype) {
    case 1: return OpPic::plus;
    case 2: return OpPic::minus;
    case 3: return OpPic::times;
    case 4: return OpPic::divide;
    default: return OpPic::blank;
    }
}

// Draws until the answer is on the answering grid; counts the draws.
template <typename Draw>
void drawUntilFound(const Board& b, Draw draw)
{
    QuestionVars& q = qs();
    q.draws = 0;
    do {
        ++q.draws;
        draw();
        ansongrid(b);
    } while (state().ansfound != 1);
}

void drawPie()
{
    QuestionVars& q = qs();
    PieView& pie = q.area.pie;
    Draw d;
    q.spin = ip(d.r() * float(q.num1 - 1));
    pie.visible = true;
    pie.slices = q.num1;
    pie.colour = d.below(13) + 2;
    pie.whole = q.fracnum == q.num1;
    const bool single = state().fracRange.value <= 1;
    pie.from = single && !pie.whole ? int(q.spin) : 0;
    pie.coloured = pie.whole ? q.num1 : (single ? 1 : q.fracnum);
}

}  // namespace

CountView::CountView()
{
    for (int k = 0; k < kSlots; ++k) {
        leftAt[k] = {3840 - 600 * k, 4980};
        rightAt[k] = {5280 + 600 * k, 4980};
    }
}

QuestionVars& qs() { return program().part<QuestionVars>(); }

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

// ---------------------------------------------------------------- filling

void fillsums(Board& b)
{
    const State& st = state();
    QuestionVars& q = qs();
    QuestionArea& a = q.area;
    sumlayout(a);
    a.math1Visible = false;
    a.label9Caption = QStringLiteral("?");
    q.qmax = st.numRange.value;
    q.qmin = 0;
    if (st.optype == 3 && q.qmax > 6)
        q.qmin = q.qmax - int(q.qmax / 2.0 + 2);
    if (st.optype == 1 && q.qmax > 25)
        q.qmin = q.qmax / 4;
    const bool small = (st.optype == 1 && q.qmax > 49) || (st.optype == 3 && q.qmax > 9);
    for (int i = 0; i < kCells; ++i)
        fillBoth(b, i, small ? 12 : 15, [] {
            pickpair();
            return plaintext(sumAnswer());
        });
    if ((st.optype == 1 || st.optype == 2) && q.qmax > 25) {
        a.num1At = {4000, 4000};
        a.num2At = {4000, 4800};
        a.math0At = {3650, 4400};
        a.column = true;
    }
    a.math0 = arithmeticPicture(st.optype);
}

void fillfrac(Board& b)
{
    const State& st = state();
    QuestionVars& q = qs();
    QuestionArea& a = q.area;
    sumlayout(a);
    a.math1Visible = false;
    const int lvl = st.fracRange.value;
    if (st.frtype == 3 || st.frtype == 4) {
        a.label9Visible = false;
        a.label5At = {4040, 4440};
        a.newNumVisible = true;
        a.num1At = {4100, 3840};
        a.num2At = {4100, 4800};
        q.qmax = lvl == 1 ? 4 : 5;
        const bool decimal = st.frtype == 3;
        for (int i = 0; i < kCells; ++i)
            fillBoth(b, i, 11, [decimal] {
                pickdec();
                return decimal ? dectext(state().answer) : plaintext(state().answer);
            });
    } else if (st.frtype == 2) {
        a.label9Caption = QStringLiteral("?");
        a.label5At = {2680, 4500};
        a.newNumVisible = true;
        a.num1At = {2780, 4000};
        a.num2At = {2780, 4860};
        for (int i = 0; i < kCells; ++i)
            fillBoth(b, i, 15, [&q] {
                pickpart();
                return plaintext(q.num2 * q.num3);
            });
    } else if (st.frtype == 1) {
        a.label9Visible = false;
        for (int i = 0; i < kCells; ++i)
            fillBoth(b, i, lvl > 1 ? 11 : 12, [&q] {
                pickfrac();
                return QStringLiteral("%1/%2").arg(q.fracnum).arg(q.num1);
            });
    }
}

void fillcount(Board& b)
{
    const State& st = state();
    QuestionVars& q = qs();
    QuestionArea& a = q.area;
    sumlayout(a);
    if (st.cnttype != 1) {
        placeRow(a.count.leftAt, 3640, -580);
        placeRow(a.count.rightAt, 5560, 580);
    }
    q.qmax = st.cntRange.value;
    q.qmin = 1;
    for (int i = 0; i < kCells; ++i)
        fillBoth(b, i, 15, [] {
            pickcount();
            return plaintext(countCellValue());
        });
    if (st.cnttype == 2 || st.cnttype == 3) {
        a.label9Caption = QStringLiteral("?");
        a.math0 = a.math1 = st.cnttype == 2 ? OpPic::plus : OpPic::minus;
    } else if (st.cnttype == 1) {
        placeRow(a.count.leftAt, 4240, -600);
        placeRow(a.count.rightAt, 4840, 600);
    }
}

void fillgrids(Board& b)
{
    switch (state().gamtype) {
    case 1: fillcount(b); break;
    case 2: fillsums(b); break;
    default: fillfrac(b); break;
    }
}

// ---------------------------------------------------------------- posing

const QuestionArea& asksum(const Board& b)
{
    QuestionVars& q = qs();
    openTurn(b);
    drawUntilFound(b, [] {
        pickpair();
        sumAnswer();
    });
    q.area.num1Caption = signtext(state().optype == 4 ? q.num3 : q.num1);
    q.area.num2Caption = signtext(q.num2);
    return q.area;
}

const QuestionArea& askfrac(const Board& b)
{
    const State& st = state();
    QuestionVars& q = qs();
    QuestionArea& a = q.area;
    openTurn(b);
    a.math0Visible = false;
    const int v = st.frtype;
    drawUntilFound(b, [v, &q] {
        if (v == 3 || v == 4) {
            pickdec();
        } else if (v == 2) {
            pickpart();
            state().answer = q.num3 * q.num2;
        } else if (v == 1) {
            pickfrac();
            q.num2 = 24.0 / q.num1;
            state().answer = float(q.fracnum) / float(q.num1);
        }
    });
    if (v == 1) {
        showPrompt(QStringLiteral("What fraction?"));
        drawPie();
    } else if (v == 3 || v == 4) {
        a.label5Visible = true;
        showPrompt(v == 4 ? QStringLiteral("What %?") : QStringLiteral("What decimal?"));
        a.num1Caption = signtext(q.num1);
        a.num2Caption = signtext(q.num2);
    } else if (v == 2) {
        a.label5Visible = true;
        a.label6Visible = true;
        a.num1Caption = plaintext(q.num3);
        a.num2Caption = plaintext(q.num1);
        a.newNumCaption = plaintext(q.num1 * q.num2);
    }
    return a;
}

const QuestionArea& askcount(const Board& b)
{
    const State& st = state();
    QuestionVars& q = qs();
    QuestionArea& a = q.area;
    openTurn(b);
    a.math1Visible = st.cnttype > 1;
    sumlayout(a);
    drawUntilFound(b, [&st, &q] {
        pickcount();
        // Never the kind of the question before: a redraw is measured
        // against the question shown, not against the draw it replaces.
        Draw d;
        d.reseed();
        do
            q.picset = ip(d.r() * 8.0f / 2.0f);
        while (q.picset == q.lastpic);
        if (st.cnttype == 2) {
            state().answer = q.num1 + q.num2;
        } else if (st.cnttype == 3) {
            storeSub(q);
        } else {
            q.num2 = q.num1 / 2;
            q.num1 -= int(q.num2);
            state().answer = q.num1 + q.num2;
        }
    });
    q.lastpic = q.picset;
    if (st.cnttype == 2 || st.cnttype == 3) {
        a.num1Caption = signtext(q.num1);
        a.num2Caption = signtext(q.num2);
    } else {
        a.label9Visible = false;
        showPrompt(QStringLiteral("How Many ?"));
    }
    a.count.picset = q.picset;
    a.count.left = std::clamp(q.num1, 0, kSlots);
    a.count.right = std::clamp(int(q.num2), 0, kSlots);
    return a;
}

const QuestionArea& askquestion(const Board& b)
{
    switch (state().gamtype) {
    case 1: return askcount(b);
    case 2: return asksum(b);
    default: return askfrac(b);
    }
}

// ---------------------------------------------------------------- matching

// The fraction family: pie and decimal answers are single precision, the others whole.
bool singleanswer() { return state().gamtype == 3; }

namespace {

// The comparison with the answer, prepared once for a search of a grid.
class AnswerMatch {
public:
    explicit AnswerMatch(const State& st) : AnswerMatch(st, st.answer) { }
    AnswerMatch(const State& st, double value)
        : answer_(value),
          answerf_(float(answer_)),
          single_(st.gamtype == 3),
          third_(single_ && st.frtype == 1 && answerf_ == 0.33f)
    {
    }
    bool operator()(const Cell& c) const
    {
        if (!single_)
            return c.value == answer_;
        return float(c.value) == answerf_ || (third_ && c.text == QLatin1String("1/3"));
    }

private:
    double answer_;
    float answerf_;
    bool single_;
    bool third_;
};

}  // namespace

bool cellmatches(const Cell& c) { return AnswerMatch(state())(c); }

bool cellhasvalue(const Cell& c, double value) { return AnswerMatch(state(), value)(c); }

void ansongrid(const Board& b)
{
    State& st = state();
    if (b.grid[0].cells[1].text.isEmpty()) {
        st.ansfound = 1;
        return;
    }
    const AnswerMatch matches(st);
    st.ansfound = 0;
    for (const Cell& c : b.grid[b.turn].cells) {
        if (c.covered && matches(c)) {
            st.ansfound = 1;
            return;
        }
    }
}

// ---------------------------------------------------------------- text form

QString questiontext()
{
    const State& st = state();
    const QuestionVars& q = qs();
    if (st.gamtype == 1)
        return plaintext(q.num1) + QLatin1Char(' ') + plaintext(q.num2);
    if (st.gamtype == 2) {
        static const char* const ops[] = {" ? ", " + ", " - ", " x ", " / "};
        const int op = st.optype >= 1 && st.optype <= 4 ? st.optype : 0;
        const int first = st.optype == 4 ? q.num3 : q.num1;
        return plaintext(first) + QLatin1String(ops[op]) + plaintext(q.num2);
    }
    switch (st.frtype) {
    case 1: return QStringLiteral("%1/%2").arg(q.fracnum).arg(q.num1);
    case 2: return QStringLiteral("%1/%2 of ").arg(q.num3).arg(q.num1) + plaintext(q.num1 * q.num2);
    default: return plaintext(q.num1) + QStringLiteral(" / ") + plaintext(q.num2);
    }
}

void sumtext()
{
    const State& st = state();
    QuestionVars& q = qs();
    if (st.gamtype == 2 && st.optype >= 1 && st.optype <= 4) {
        pickpair();
        sumAnswer();
    } else if (st.gamtype == 3 && (st.frtype == 3 || st.frtype == 4)) {
        pickdec();
    } else if (st.gamtype == 3 && st.frtype == 2) {
        pickpart();
        state().answer = q.num3 * q.num2;
    } else {
        return;
    }
    q.sumstr = questiontext();
    q.sumans = st.gamtype == 3 && st.frtype == 3 ? dectext(st.answer) : plaintext(st.answer);
}

}  // namespace qm
