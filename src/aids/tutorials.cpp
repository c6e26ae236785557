/*
 * Shows one of five tutorial pages, each described in data as a page size, an OK position and
 * positioned lines of text. TutorialPage finds its page by name and makes one label per line,
 * keyed by the line's index. It then places OK and fits every label to the room left of the right
 * margin. load() places the window, refits the lines at the current scale and, on the division
 * page only, stacks the written fraction. An unknown name gets a fallback-sized page holding just
 * the OK button.
 */
#include "aids/tutorials.h"

#include "dialogs/optiondialog.h"
#include "shell/forms.h"
#include "shell/state.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace qm {

namespace {

// top and left are in twips. index numbers the label, both in its object name and as its key in
// lines, and stackFraction finds the division lines by it.
struct Line {
    int top;
    int left;
    int index;
    const char* text;  // UTF-8
};

// name is matched against the name TutorialPage is given. heading is the index of the line drawn
// large, bold and red. width, height and the OK position are in twips.
struct Page {
    const char* name;
    int width;
    int height;
    int okLeft;
    int okTop;
    int heading;  // index of the heading label
    std::vector<Line> lines;
};

const std::vector<Page>& pages()
{
    // Built once on first call and kept for the program's life, so pointers from findPage stay
    // valid.
    static const std::vector<Page> all{
    {"Multut", 8085, 6540, 3480, 6040, 5, {
        {120, 2160, 5, "Multiplication Shortcuts"},
        {600, 360, 1, "1. Multiply by 10 by adding a 0 to the number. So, 10 x 7 = 70 and 10 x 4 = 40."},
        {1080, 360, 10, "2. If you multiply by 9 the sum of the numbers in the answer add up to 9.  "},
        {1320, 840, 2, "So, 9 x 8 = 72 and 7 + 2 = 9. Try it yourself - it works every time!"},
        {1800, 360, 4, "3.To multiply by 11 just write the number down twice!  So, 11 x 4 = 44 "},
        {2040, 720, 3, " and 11  x  9  =  99.   But this shortcut only  works up to 11 x 9."},
        {2520, 360, 9, "4.To multiply by 4, double the number and then double it again."},
        {2760, 600, 11, "So, 4 x 7 is found by doubling 7 to 14 and doubling 14 to 28."},
        {3240, 360, 0, "5. To multiply by 5, add a 0 (to multiply by 10) and then halve the answer."},
        {3480, 240, 12, "So,  5 x 9 is found by ading a 0 to give 90 and then dividing by 2 = 45."},
        {3960, 360, 7, "6. Multiply by 8 by first multiplying by 4 and doubling the answer."},
        {4200, 720, 13, "So, 8 x 6 is found by taking 4 x 6 = 24 and doubling it to 48."},
        {4680, 360, 8, "7. Multiply by 6 by first multiplying by 3 and doubling the answer."},
        {4920, 720, 14, "So, 6 x 7 is found from 3 x 7 = 21 and doubling this to 42."},
        {5400, 360, 16, "8. Multiply by 9 by first adding a 0 (to multiply by 10) and then subtracting one"},
        {5640, 1560, 15, "of the number.   So, 9 x 9 = 90 take away 9 = 81."},
    }},
    {"divtut", 9480, 6795, 4080, 6120, 5, {
        {120, 2640, 5, "Division"},
        {720, 840, 7, "Division is about sharing things out. If you have 15 sweets to share between 3 people, then each one will get  5."},
        {1440, 1800, 8, "This can be written as a division sum:"},
        {1785, 7320, 12, "_"},
        {1800, 600, 13, "15   ÷   3  =  5 "},
        {1800, 2880, 4, "or"},
        {1800, 3720, 14, " 15/3  =  5    "},
        {1800, 6120, 2, "or"},
        {1800, 6840, 15, "15   =   5"},
        {2160, 7320, 11, "3"},
        {2400, 1200, 0, "These are just different ways of writing the division sum."},
        {3120, 1440, 6, "If you can multiply, division is very easy!"},
        {3600, 960, 3, "For instance, 12  ÷  4  is the same as asking how many times must  you multiply 4 to get 12 and the answer is 3."},
        {4440, 480, 9, "Another way of looking at it is this:"},
        {4440, 4320, 10, "If   4  x  ?  =  20   then   ?  =  5"},
        {4920, 1080, 1, "This is actually a division sum:    20    ÷    4    and the answer is 5."},
        {5520, 1200, 16, "So division is just like doing a multiplication sum backwards!"},
    }},
    {"dectut", 8505, 5715, 3720, 5040, 5, {
        {0, 2760, 5, "Decimals"},
        {480, 1200, 1, "Decimals are just a special type of fraction."},
        {960, 720, 2, "Some examples of decimals numbers:     0.6     1.5     2.75"},
        {1440, 360, 0, "The numbers after the decimal point are the fractions."},
        {1920, 360, 10, "If there is one number after the decimal point, then the fraction is out of 10."},
        {2400, 840, 9, "So 0.6 means 6/10    and   1.5   is 1 and  5/10  or 1 and a half."},
        {3120, 240, 4, "If there are two numbers after the decimal point, then the fraction is out of 100."},
        {3720, 600, 11, "So 0.65 means 65/100   and   1.50   is 1 and  50/100  or 1 and a half."},
        {4320, 480, 6, "The decimal 0.8, which means 8/10 is the same as 4/5."},
    }},
    {"fractut", 8580, 6795, 3720, 6240, 10, {
        {90, 2115, 10, "Fractions"},
        {480, 960, 1, "Fractions are parts of a whole: the top number tells you the number of parts and the bottom one how large the parts are."},
        {1200, 2370, 11, "So, 1/4 (1 part out of 4) of the circle is red, and 3/4 of it is yellow"},
        {1980, 2355, 5, "Simplifying  Fractions"},
        {2385, 960, 2, "If the top and bottom part of a fraction can be divided by the same number, then you have equivalent fractions."},
        {2955, 1095, 9, "For instance:"},
        {3315, 495, 3, "The top and bottom of the fraction  6/9  can be divided by 3."},
        {3675, 1080, 4, "This means that 6/9 is equivalent to 2/3 (They are the same size)."},
        {4035, 2160, 6, "So 10/14  is the same as 5/7."},
        {4470, 600, 7, "Sometimes there are a lot of equivalent fractions: "},
        {4950, 720, 0, " 6/12   is equal to  3/6 (divide by 2) and also equal  to 2/4  (divide by 3) and also equal to1/2  (divide by 6)."},
        {5670, 120, 8, "Normally, we would write 6/12 as 1/2 , as this is the simplest way of writing it."},
    }},
    {"perctut", 8625, 5745, 3750, 5160, 5, {
        {120, 2640, 5, "Percentages"},
        {720, 1080, 1, "Like decimals, percentages are another type of fraction."},
        {1200, 960, 2, "With percentages, the fraction is always out of 100."},
        {1680, 1680, 3, "For example, 50%  means  50/100  or  1/2."},
        {2280, 720, 9, "60% means 60/100 which can be written as 6/10 or as a decimal, 0.6"},
        {2880, 360, 0, "45% means 45/100, which can be written as 9/20 (divide top and bottom by 5)."},
        {3480, 240, 4, "25% means 25/100 which is 1/4; and 33% is 33/100 which is almost exactly 1/3"},
        {4080, 960, 6, "10% is 10/100 or 1/10 or 0.1; 30% is 30/100 or 3/10 or 0.3"},
        {4590, 2460, 7, "300% means 300/100 which is 3"},
    }},
    };
    return all;
}

// Exact, case-sensitive match; nullptr when no page has this name.
const Page* findPage(const QString& name)
{
    for (const Page& p : pages())
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

constexpr double kHeadingPt = 13.5;
constexpr double kTextPt = 9.75;
// The OK button's size, and the right margin lines wrap at.
constexpr int kOkWidth = 1095;
constexpr int kOkHeight = 375;
// In pixels at scale 1; fitLines multiplies it by the current scale.
constexpr int kRightMarginPx = 8;

// Sizes for an unknown name, so the base class still gets a window size.
const Page kEmpty{"", 4000, 2000, 1500, 600, 0, {}};

const Page& pageOf(const QString& name)
{
    const Page* p = findPage(name);
    return p ? *p : kEmpty;
}

}  // namespace

TutorialPage::TutorialPage(const QString& name, QWidget* parent)
    : AidPage(name.toLatin1().constData(), QStringLiteral("Quillomath"), pageOf(name).width,
              pageOf(name).height, kLightCyan, parent)
{
    const Page* page = findPage(name);
    // Made before the early return, so even an unknown page has an OK; only a known page gives it
    // a position.
    okButton = addButton(QStringLiteral("Command1"), QStringLiteral("OK"), {});
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &TutorialPage::okClicked);
    if (!page)
        return;
    // Only the division page keeps its place on the screen.
    centre_ = name != QLatin1String("divtut");
    for (const Line& l : page->lines) {
        const bool heading = l.index == page->heading;
        QLabel* label = addLabel(QStringLiteral("Label1(%1)").arg(l.index),
                                 QString::fromUtf8(l.text), {l.left, l.top, 0, 0},
                                 heading ? kHeadingPt : kTextPt, heading);
        setColours(label, kLightCyan, heading ? kRed : kNavy);
        // Clear, so a label never hides the fraction bar drawn beside it.
        label->setAutoFillBackground(false);
        lines[l.index] = label;
    }
    placeTwips(okButton, page->okLeft, page->okTop, kOkWidth, kOkHeight);
    if (name == QLatin1String("fractut")) {
        quarterCircle = addPicture(QStringLiteral("Shape1"), QStringLiteral(":/pictures/quarter.svg"),
                            QStringLiteral("a circle, one quarter red and three quarters yellow"),
                            {1050, 1050, 810, 810});
    }
    // Fitted at scale 1 here; load fits again once the window has been scaled.
    fitLines(1.0);
}

void TutorialPage::fitLines(double scale)
{
    const int right = width() - qRound(kRightMarginPx * scale);
    for (auto& [index, label] : lines) {
        // Wrapping is switched off first, so sizeHint gives the line's single-line width.
        label->setWordWrap(false);
        const QSize natural = label->sizeHint();
        const int room = right - label->x();
        if (natural.width() <= room) {
            label->resize(natural);
        } else {
            label->setWordWrap(true);
            // With the window 500 px wide and a scale of 1, right is 492. A label at x 40 with a
            // natural width of 480 has 452 px of room. It wraps at 452 px and takes the height
            // that width needs.
            label->resize(room, label->heightForWidth(room));
        }
    }
}

void TutorialPage::load()
{
    // centre_ is false only for the division page.
    place(centre_);
    // Fonts were scaled with the window: fit the lines to them again.
    fitLines(state().xscale);
    if (objectName() == QLatin1String("divtut"))
        stackFraction();
    okButton->setFocus();
}

// The third way of writing the division: "15" over the bar "_" over "3".
// The bar is stretched to the width of "15", the "3" centred under it, and
// the line "15   =   5" moved so that its "15" stands on the bar.
void TutorialPage::stackFraction()
{
    // On the division page, index 15 is "15   =   5", 12 the "_" bar and 11 the "3" beneath it.
    QLabel* over = lines.at(15);
    QLabel* bar = lines.at(12);
    QLabel* under = lines.at(11);
    const QFontMetricsF fm(over->font());
    const double numerator = fm.horizontalAdvance(QStringLiteral("15"));
    QFont f = bar->font();
    // The bar's stretch is the width of "15" over the width of "_", as a percentage held to
    // 100..400. With "15" 14 px wide and "_" 7 px wide, the stretch is 200, so the bar spans the
    // numerator.
    f.setStretch(qBound(100, qRound(100 * numerator / fm.horizontalAdvance(QLatin1Char('_'))),
                        400));
    bar->setFont(f);
    bar->resize(bar->sizeHint());
    // At least as wide as the bar, with its text centred, so the "3" sits under the bar's middle.
    under->resize(std::max(bar->width(), under->width()), under->height());
    under->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Bar at x 600 and 20 px wide, numerator 14 px: over moves to 600 + 3 = 603.
    over->move(bar->x() + qRound((bar->width() - numerator) / 2), over->y());
    // The bar halfway between the digits above and below it.
    const QFontMetrics barFm(bar->font());
    // above is the baseline of the "15", and below is the top of the "3", taken as its baseline
    // less the cap height.
    const int above = over->y() + fm.ascent();
    const int below = under->y() + QFontMetrics(under->font()).ascent() - fm.capHeight();
    // The underline stroke sits underlinePos below the bar's baseline, so subtracting ascent and
    // underlinePos from the midpoint puts the stroke on it. With above 100 and below 120, the
    // midpoint is 110; with an ascent of 12 and underlinePos 2, the bar's top goes to 96.
    bar->move(bar->x(), (above + below) / 2 - barFm.ascent() - barFm.underlinePos());
}

void TutorialPage::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Consumed before the base class sees it, so Escape does not close the page; OK is the way
        // out.
        e->accept();
        return;
    }
    AidPage::keyPressEvent(e);
}

void TutorialPage::okClicked()
{
    accept();
}

}  // namespace qm
