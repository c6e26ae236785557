/*
 * Holds the option dialogs' rules that need no window. Each range bar's limits and value are kept
 * consistent, and a variant choice writes its code into State and resets the bar from the engine's
 * variant table. Names and the uninstall password are checked or put into their stored form. The
 * bar setters are the building blocks the choose functions call, so a bar never ends with its
 * value outside its limits.
 */
#include "dialogs/rules.h"

#include "questions/engine.h"
#include "shell/optfile.h"
#include "shell/services.h"

#include <algorithm>

namespace qm {

void setBarMin(RangeBar& b, int v)
{
    b.min = v;
    b.max = std::max(b.max, v);
    b.value = std::clamp(b.value, b.min, b.max);
}

void setBarMax(RangeBar& b, int v)
{
    b.max = v;
    b.min = std::min(b.min, v);
    b.value = std::clamp(b.value, b.min, b.max);
}

void setBarValue(RangeBar& b, int v)
{
    b.value = std::clamp(v, b.min, b.max);
}

void clampBar(RangeBar& b)
{
    b.max = std::max(b.max, b.min);
    b.value = std::clamp(b.value, b.min, b.max);
}

void chooseOperation(State& s, int optype)
{
    RangeBar& b = s.numRange;
    s.optype = optype;
    // onetable stays with multiplication: choosing it again in times-table
    // mode keeps table 1 and 2 within reach.
    if (Operation(optype) != Operation::multiply)
        s.onetable = 0;
    const VariantInfo* v = findVariant(Family::arithmetic, optype, s.onetable == 1);
    if (!v)
        return;
    // Multiplication and division set the lowest limit first and put the value at 4 before the
    // highest limit; the other operations set the highest limit first. Either way the final limits
    // are the variant's. With an old bar of 1..20 and a variant of 2..12, min 2, then value 4,
    // then max 12 leave 4 in range.
    if (Operation(optype) == Operation::multiply || Operation(optype) == Operation::divide) {
        setBarMin(b, v->min);
        setBarValue(b, 4);
        b.smallChange = v->step;
        setBarMax(b, v->max);
    } else {
        setBarMax(b, v->max);
        setBarMin(b, v->min);
        b.smallChange = v->step;
    }
}

void setTableMode(State& s, bool on)
{
    s.onetable = on ? 1 : 0;
    setBarMin(s.numRange, findVariant(Family::arithmetic, code(Operation::multiply), s.onetable != 0)->min);
}

void chooseCounting(State& s, int cnttype)
{
    s.cnttype = cnttype;
    // Counting goes to 14; sums and differences of two groups to 7.
    setBarMax(s.cntRange, findVariant(Family::counting,
                                     code(CountingKind(cnttype) == CountingKind::count ? CountingKind::count
                                                                                      : CountingKind::add),
                                     false)->max);
}

void applySavedRange(const State& s, RangeBar& b)
{
    if (s.optsread && s.rngmax >= b.min && s.rngmax <= b.max)
        b.value = s.rngmax;
}

QString defaultName1()
{
    return QStringLiteral("Player 1");
}

QString defaultName2(int players)
{
    return players == 2 ? QStringLiteral("Player 2") : QStringLiteral("Computer");
}

bool nameCharOk(QChar c)
{
    const char16_t u = c.unicode();
    // 0x20 to 0x7e is printable ASCII and 0xa0 to 0xff is the printable upper half of Latin-1;
    // control codes and anything past 0xff are refused.
    return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff);
}

PasswordCheck checkPassword(const QString& pw)
{
    // The checks run in this order, so a 40-character entry that holds a space reports BadChars,
    // not TooLong.
    if (pw.isEmpty())
        return PasswordCheck::Empty;
    for (QChar c : pw) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (!ok)
            return PasswordCheck::BadChars;
    }
    if (pw.size() > kMaxPassword)
        return PasswordCheck::TooLong;
    return PasswordCheck::Ok;
}

QString pwscramble(const QString& pw)
{
    QString out = pw.toUpper();
    // For "ab" the capitals give "AB"; then 'A' rises by 1 to 'B' and 'B' rises by 2 to 'D',
    // giving "BD".
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = QChar(char16_t(out[i].unicode() + i + 1));
    return out;
}

bool noProgramOptions()
{
    return !holdsData(dataFileToRead(QStringLiteral("numopt.dat")));
}

}  // namespace qm
