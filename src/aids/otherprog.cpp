/*
 * Builds the fixed page that lists the program's own activities. The constructor lays out a
 * heading and an intro, then one row per kActivityList entry with a picture and a wrapped line of
 * text. The licence line and the OK button come last. Every row's position comes from kRowTop and
 * kRowPitch, so the rows stack evenly and the last two items follow the final row. load() must run
 * before the page is shown.
 */
#include "aids/otherprog.h"

#include "aids/credits.h"
#include "dialogs/optiondialog.h"
#include "shell/forms.h"

#include <QLabel>
#include <QPushButton>

namespace qm {

namespace {

// picture is a resource path, pictureName the description passed with it to addPicture, and text
// the row's line.
struct Activity {
    const char* picture;
    const char* pictureName;
    const char* text;
};

// Sized by kActivities, so listing more entries than that fails to compile.
const Activity kActivityList[OtherProgramsPage::kActivities] = {
    {":/pictures/sym1.svg", "a star from the Numbers Game",
     "The Numbers Game: answer questions on counting, sums, times tables and fractions, and "
     "uncover five matching symbols first."},
    {":/pictures/tool_clock.svg", "a clock",
     "The Clock: a speaking clock that tells the time it shows, and a game of setting the "
     "clock to a spoken time."},
    {":/pictures/plus.svg", "a plus sign",
     "Sum Pairs: a memory game of sums and their answers in the same colour, the bonus for a "
     "game won without a mistake."},
    {":/pictures/sym3.svg", "a frog",
     "Picture Pairs: a memory game of matching pictures, the other bonus game."},
    {":/pictures/tool_tables.svg", "times tables",
     "Learning aids: the times tables, two multiplication charts, a calculator and five short "
     "tutorial pages."},
};

constexpr int kRowTop = 1260;
// Row i starts at 1260 + 750 × i twips: row 4 starts at 4260.
constexpr int kRowPitch = 750;

}  // namespace

OtherProgramsPage::OtherProgramsPage(QWidget* parent)
    : AidPage("otherprog", QStringLiteral("Quillomath"), 7800, 6600, kLightCyan, parent)
{
    // Every label made here wraps and shares the page's cyan background; only its colour, size and
    // alignment differ.
    auto text = [this](const char* name, const QString& s, QRect tw, double pt, bool bold,
                       const QColor& colour, Qt::Alignment align) {
        QLabel* l = addLabel(QString::fromLatin1(name), s, tw, pt, bold, align);
        l->setWordWrap(true);
        setColours(l, kLightCyan, colour);
        return l;
    };
    heading = text("Label1", QStringLiteral("More to Explore"), {120, 120, 7440, 420}, 13.5, true,
                  kRed, Qt::AlignCenter);
    intro = text("Label2",
                  QStringLiteral("There are no other programs by the same author yet. "
                                 "Everything there is to play and learn is inside %1:")
                      .arg(kProgramName),
                  {360, 600, 6960, 480}, 9.75, true, kNavy, Qt::AlignCenter);
    for (int i = 0; i < kActivities; ++i) {
        const Activity& a = kActivityList[i];
        const int top = kRowTop + kRowPitch * i;
        // Each picture is a 495-twip square, set 60 twips below its row's top.
        activityPictures[i] = addPicture(QStringLiteral("Image1(%1)").arg(i), QString::fromLatin1(a.picture),
                               QString::fromLatin1(a.pictureName), {480, top + 60, 495, 495});
        // The Latin-1 temporary lives until the end of the full expression, which covers the call
        // that reads its pointer.
        activityTexts[i] = text(QStringLiteral("Label3(%1)").arg(i).toLatin1().constData(),
                         QString::fromLatin1(a.text), {1200, top, 6240, 615}, 9.75, false, kNavy,
                         Qt::AlignLeft | Qt::AlignVCenter);
    }
    // With five rows, below is 1260 + 3750 + 60 = 5070. The licence sits there and OK at 5670,
    // ending at 6045, inside the 6600-twip page.
    const int below = kRowTop + kRowPitch * kActivities + 60;
    licenceLabel = text("Label4",
                  QStringLiteral("%1 is free software under the %2. It comes from %3.")
                      .arg(kProgramName, kLicence, kWhereItLives),
                  {360, below, 6960, 480}, 9, false, Qt::black, Qt::AlignCenter);
    okButton = addButton(QStringLiteral("Command1"), QStringLiteral("OK"),
                         {3255, below + 600, 1095, 375});
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void OtherProgramsPage::load()
{
    place();
    // OK takes the focus, so Enter accepts at once.
    okButton->setFocus();
}

}  // namespace qm
