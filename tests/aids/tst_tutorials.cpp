// The five tutorial pages: every line's text, index and place compared
// with the table of what each page must say, the heading bold and larger,
// and each page opened from its "Tutorials" item and closed by OK or Enter.
#include "aids/tutorials.h"
#include "aidtest.h"
#include "shell/forms.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <vector>

using namespace qm;

namespace {

// Each entry gives one label's expected place in twips (top, then left), the key that finds it in
// the page's lines, and its exact text.
struct Line {
    int top;
    int left;
    int index;
    const char16_t* text;
};

// okLeft and okTop are the OK button's expected position in twips. pages() treats the first line
// as the heading and takes the body font from the second, so every page here needs at least two
// lines.
struct Page {
    const char* name;
    int okLeft;
    int okTop;
    std::vector<Line> lines;  // the heading first
};

// The order of lines within a page only matters for putting the heading first; the index field is
// what picks the label. pages() compares each page's line count with the window's label count, so
// a line added or dropped here must match the window exactly.
const std::vector<Page> kPages{
    {"Multut", 3480, 6040, {
        {120, 2160, 5, u"Multiplication Shortcuts"},
        {600, 360, 1, u"1. Multiply by 10 by adding a 0 to the number. So, 10 x 7 = 70 and 10 x 4 = 40."},
        {1080, 360, 10, u"2. If you multiply by 9 the sum of the numbers in the answer add up to 9.  "},
        {1320, 840, 2, u"So, 9 x 8 = 72 and 7 + 2 = 9. Try it yourself - it works every time!"},
        {1800, 360, 4, u"3.To multiply by 11 just write the number down twice!  So, 11 x 4 = 44 "},
        {2040, 720, 3, u" and 11  x  9  =  99.   But this shortcut only  works up to 11 x 9."},
        {2520, 360, 9, u"4.To multiply by 4, double the number and then double it again."},
        {2760, 600, 11, u"So, 4 x 7 is found by doubling 7 to 14 and doubling 14 to 28."},
        {3240, 360, 0, u"5. To multiply by 5, add a 0 (to multiply by 10) and then halve the answer."},
        {3480, 240, 12, u"So,  5 x 9 is found by ading a 0 to give 90 and then dividing by 2 = 45."},
        {3960, 360, 7, u"6. Multiply by 8 by first multiplying by 4 and doubling the answer."},
        {4200, 720, 13, u"So, 8 x 6 is found by taking 4 x 6 = 24 and doubling it to 48."},
        {4680, 360, 8, u"7. Multiply by 6 by first multiplying by 3 and doubling the answer."},
        {4920, 720, 14, u"So, 6 x 7 is found from 3 x 7 = 21 and doubling this to 42."},
        {5400, 360, 16, u"8. Multiply by 9 by first adding a 0 (to multiply by 10) and then subtracting one"},
        {5640, 1560, 15, u"of the number.   So, 9 x 9 = 90 take away 9 = 81."},
    }},
    {"divtut", 4080, 6120, {
        {120, 2640, 5, u"Division"},
        {720, 840, 7, u"Division is about sharing things out. If you have 15 sweets to share between 3 people, then each one will get  5."},
        {1440, 1800, 8, u"This can be written as a division sum:"},
        {1785, 7320, 12, u"_"},
        {1800, 600, 13, u"15   ÷   3  =  5 "},
        {1800, 2880, 4, u"or"},
        {1800, 3720, 14, u" 15/3  =  5    "},
        {1800, 6120, 2, u"or"},
        {1800, 6840, 15, u"15   =   5"},
        {2160, 7320, 11, u"3"},
        {2400, 1200, 0, u"These are just different ways of writing the division sum."},
        {3120, 1440, 6, u"If you can multiply, division is very easy!"},
        {3600, 960, 3, u"For instance, 12  ÷  4  is the same as asking how many times must  you multiply 4 to get 12 and the answer is 3."},
        {4440, 480, 9, u"Another way of looking at it is this:"},
        {4440, 4320, 10, u"If   4  x  ?  =  20   then   ?  =  5"},
        {4920, 1080, 1, u"This is actually a division sum:    20    ÷    4    and the answer is 5."},
        {5520, 1200, 16, u"So division is just like doing a multiplication sum backwards!"},
    }},
    {"dectut", 3720, 5040, {
        {0, 2760, 5, u"Decimals"},
        {480, 1200, 1, u"Decimals are just a special type of fraction."},
        {960, 720, 2, u"Some examples of decimals numbers:     0.6     1.5     2.75"},
        {1440, 360, 0, u"The numbers after the decimal point are the fractions."},
        {1920, 360, 10, u"If there is one number after the decimal point, then the fraction is out of 10."},
        {2400, 840, 9, u"So 0.6 means 6/10    and   1.5   is 1 and  5/10  or 1 and a half."},
        {3120, 240, 4, u"If there are two numbers after the decimal point, then the fraction is out of 100."},
        {3720, 600, 11, u"So 0.65 means 65/100   and   1.50   is 1 and  50/100  or 1 and a half."},
        {4320, 480, 6, u"The decimal 0.8, which means 8/10 is the same as 4/5."},
    }},
    {"fractut", 3720, 6240, {
        {90, 2115, 10, u"Fractions"},
        {480, 960, 1, u"Fractions are parts of a whole: the top number tells you the number of parts and the bottom one how large the parts are."},
        {1200, 2370, 11, u"So, 1/4 (1 part out of 4) of the circle is red, and 3/4 of it is yellow"},
        {1980, 2355, 5, u"Simplifying  Fractions"},
        {2385, 960, 2, u"If the top and bottom part of a fraction can be divided by the same number, then you have equivalent fractions."},
        {2955, 1095, 9, u"For instance:"},
        {3315, 495, 3, u"The top and bottom of the fraction  6/9  can be divided by 3."},
        {3675, 1080, 4, u"This means that 6/9 is equivalent to 2/3 (They are the same size)."},
        {4035, 2160, 6, u"So 10/14  is the same as 5/7."},
        {4470, 600, 7, u"Sometimes there are a lot of equivalent fractions: "},
        {4950, 720, 0, u" 6/12   is equal to  3/6 (divide by 2) and also equal  to 2/4  (divide by 3) and also equal to1/2  (divide by 6)."},
        {5670, 120, 8, u"Normally, we would write 6/12 as 1/2 , as this is the simplest way of writing it."},
    }},
    {"perctut", 3750, 5160, {
        {120, 2640, 5, u"Percentages"},
        {720, 1080, 1, u"Like decimals, percentages are another type of fraction."},
        {1200, 960, 2, u"With percentages, the fraction is always out of 100."},
        {1680, 1680, 3, u"For example, 50%  means  50/100  or  1/2."},
        {2280, 720, 9, u"60% means 60/100 which can be written as 6/10 or as a decimal, 0.6"},
        {2880, 360, 0, u"45% means 45/100, which can be written as 9/20 (divide top and bottom by 5)."},
        {3480, 240, 4, u"25% means 25/100 which is 1/4; and 33% is 33/100 which is almost exactly 1/3"},
        {4080, 960, 6, u"10% is 10/100 or 1/10 or 0.1; 30% is 30/100 or 3/10 or 0.3"},
        {4590, 2460, 7, u"300% means 300/100 which is 3"},
    }},
};

// Looks up a page by its window name with a linear search over the five pages.
const Page& page(const QString& name)
{
    for (const Page& p : kPages)
        if (name == QLatin1String(p.name))
            return p;
    // An unknown name aborts the whole test run rather than failing one row. qFatal does not
    // return, so no return statement follows it.
    qFatal("no page %s", qPrintable(name));
}

}  // namespace

class tst_tutorials : public QObject {
    Q_OBJECT
private slots:
    // Adds one data row per page, tagged with the page's own name, so a failure names the page.
    void pages_data()
    {
        QTest::addColumn<QString>("name");
        for (const Page& p : kPages)
            QTest::newRow(p.name) << QString::fromLatin1(p.name);
    }
    // For each expected line, checks the label's object name, text, position, how the text fits
    // and boldness, and then checks the OK button and, on the fractions page, the quarter circle.
    void pages()
    {
        QFETCH(QString, name);
        test::TestServices ts;
        const Page& p = page(name);
        TutorialPage w(name);
        w.load();
        QCOMPARE(w.objectName(), name);
        // An equal count, together with the lookups by index below, means the page has no labels
        // beyond those listed.
        QCOMPARE(int(w.lines.size()), int(p.lines.size()));
        // The second listed line stands for the body font, which the heading's point size must
        // exceed.
        const QFont body = w.lines.at(p.lines[1].index)->font();
        for (const Line& l : p.lines) {
            // at() with a missing index stops this row instead of reading a label that is not
            // there.
            QLabel* label = w.lines.at(l.index);
            QCOMPARE(label->objectName(), QStringLiteral("Label1(%1)").arg(l.index));
            QCOMPARE(label->text(), QString::fromUtf16(l.text));
            // Two divtut labels are checked loosely. For index 12 (left 7320, top 1785), x must
            // equal twips(7320), and y must lie strictly between twips(1785) and the y of label 11
            // (top 2160). For index 15, x may differ from the bar's x by up to 2 pixels, but y
            // must be exactly twips(1800).
            if (name == QLatin1String("divtut") && l.index == 12)
                // The bar lies halfway between "15" and "3".
                QVERIFY(label->x() == twips(l.left) && label->y() > twips(l.top)
                        && label->y() < w.lines.at(11)->y());
            else if (name == QLatin1String("divtut") && l.index == 15)
                // "15   =   5" stands on the fraction bar "_" above the "3".
                QVERIFY(qAbs(label->x() - w.lines.at(12)->x()) <= 2 && label->y() == twips(l.top));
            else
                QCOMPARE(label->pos(), QPoint(twips(l.left), twips(l.top)));
            // The whole text shows: on one line, or wrapped inside the page.
            QVERIFY2(w.rect().contains(label->geometry()), qPrintable(label->text()));
            // A label without word wrap must be at least as wide as its size hint. A wrapped label
            // must be at least as tall as its text needs at its current width.
            if (!label->wordWrap())
                QVERIFY(label->width() >= label->sizeHint().width());
            else
                QVERIFY(label->height() >= label->heightForWidth(label->width()));
            // The heading is found by comparing addresses with the vector's front element, so a
            // page whose heading is not listed first would fail the bold check on two lines.
            const bool heading = &l == &p.lines.front();
            QCOMPARE(label->font().bold(), heading);
            if (heading)
                QVERIFY(label->font().pointSizeF() > body.pointSizeF());
        }
        QCOMPARE(w.okButton->text(), QStringLiteral("OK"));
        // The OK position is compared exactly, in the same twips units as the lines.
        QCOMPARE(w.okButton->pos(), QPoint(twips(p.okLeft), twips(p.okTop)));
        QVERIFY(w.rect().contains(w.okButton->geometry()));
        // Being the default button is what lets Enter close the page in fromTheMenu.
        QVERIFY(w.okButton->isDefault());
        // Only the fractions page is required to have the quarter circle, and its square's side is
        // 810 twips.
        if (name == QLatin1String("fractut")) {
            QVERIFY(w.quarterCircle);
            QCOMPARE(w.quarterCircle->geometry(), QRect(twips(1050), twips(1050), twips(810), twips(810)));
        }
    }

    // Lines on a page never run into one another.
    void linesApart_data() { pages_data(); }
    // Loads each page again and checks every pair of line labels for overlapping geometry.
    void linesApart()
    {
        QFETCH(QString, name);
        test::TestServices ts;
        TutorialPage w(name);
        w.load();
        std::vector<QLabel*> labels;
        // The lines are iterated as key and label pairs, so the skip can go by the same index used
        // in kPages.
        for (auto& [i, l] : w.lines)
            // The fraction bar lies under the "15" it belongs to.
            if (!(name == QLatin1String("divtut") && i == 12))
                labels.push_back(l);
        // Each unordered pair is tested once, and a failure message names both texts joined by " /
        // ".
        for (size_t a = 0; a < labels.size(); ++a)
            for (size_t b = a + 1; b < labels.size(); ++b)
                QVERIFY2(!labels[a]->geometry().intersects(labels[b]->geometry()),
                         qPrintable(labels[a]->text() + QStringLiteral(" / ") + labels[b]->text()));
    }

    // From the menu; OK closes; Enter on OK closes; other keys, Escape
    // too, do nothing.
    void fromTheMenu_data()
    {
        // item is the name the hub triggers, window is the object name the page must show under,
        // and enter chooses Return on OK instead of a mouse click.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("enter");
        // The menu item names differ from the window names, so this table pairs them; for example,
        // "shortcuts" must open "Multut".
        const char* items[][2] = {{"shortcuts", "Multut"}, {"division", "divtut"},
                                  {"fractions", "fractut"}, {"decimals", "dectut"},
                                  {"percentages", "perctut"}};
        // Each item gives two rows, one closed by a click and one by Return, ten rows in all.
        for (auto& it : items) {
            QTest::addRow("%s by OK", it[0]) << it[0] << it[1] << false;
            QTest::addRow("%s by Enter", it[0]) << it[0] << it[1] << true;
        }
    }
    // The hook runs while the page is shown modally; after it returns, the hub records which
    // window appeared and whether it closed by itself.
    void fromTheMenu()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(bool, enter);
        test::Hub hub;
        hub.onModal = [&](QDialog* d) {
            auto* p = qobject_cast<TutorialPage*>(d);
            QVERIFY(p);
            // Escape is sent both to the OK button here and to the page itself below, and the page
            // must stay visible after each.
            for (Qt::Key k : {Qt::Key_A, Qt::Key_5, Qt::Key_Tab, Qt::Key_Escape})
                QTest::keyClick(p->okButton, k);
            QVERIFY(p->isVisible());
            QTest::keyClick(p, Qt::Key_Escape);
            QVERIFY(p->isVisible());
            if (enter)
                QTest::keyClick(p->okButton, Qt::Key_Return);
            else
                test::click(p->okButton);
        };
        // hub.trigger takes a C string, so the item name is converted to Latin-1 for the lifetime
        // of this call.
        hub.trigger(item.toLatin1().constData());
        // Exactly one window was shown, and it carried the expected page name.
        QCOMPARE(hub.shown, QStringList{window});
        QVERIFY(hub.closedByItself);
    }
};

// Creates the application and runs every slot of tst_tutorials, each data-driven slot once per
// row.
QTEST_MAIN(tst_tutorials)
#include "tst_tutorials.moc"
