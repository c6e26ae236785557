/*
 * Builds the About dialog on the `AidPage` base. It has a title picture and six word-wrapped,
 * centred labels on a light-cyan ground giving the name, version, purpose, licence, credits and
 * where to get help. The texts come from the credit constants and from the build's version,
 * home-page and bug-tracker strings. The constructor only creates the controls and places them in
 * twips at design size. `load` must run before the dialog is shown: it calls `place` and then
 * gives OK the focus.
 */
#include "aids/about.h"

#include "aids/credits.h"
#include "aids/qmversion.h"
#include "dialogs/optiondialog.h"
#include "shell/forms.h"

#include <QLabel>
#include <QPushButton>

namespace qm {

// `QStringLiteral` needs a string literal, so `QM_VERSION`, like the two macros below, must expand
// to one when the program is built.
QString programVersion()
{
    return QStringLiteral(QM_VERSION);
}

QString homePage()
{
    return QStringLiteral(QM_HOMEPAGE);
}

QString bugTracker()
{
    return QStringLiteral(QM_BUGTRACKER);
}

AboutBox::AboutBox(QWidget* parent)
    : AidPage("about", QStringLiteral("About Quillomath"), 6300, 5940, kLightCyan, parent)
{
    logo = addPicture(QStringLiteral("Image1"), QStringLiteral(":/pictures/title.svg"),
                        QStringLiteral("Quillomath"), {1440, 120, 3300, 1215});

    // Every text label gets the same word wrap and centring, and the page's own light-cyan
    // background, so only the text colour changes from label to label.
    auto text = [this](const char* name, const QString& s, QRect tw, double pt, bool bold,
                       const QColor& colour) {
        QLabel* l = addLabel(QString::fromLatin1(name), s, tw, pt, bold, Qt::AlignCenter);
        l->setWordWrap(true);
        setColours(l, kLightCyan, colour);
        return l;
    };
    nameLabel = text("Label1", kProgramName, {120, 1440, 5940, 405}, 15, true, kRed);
    versionLabel = text("Label2", QStringLiteral("Version ") + programVersion(),
                  {120, 1875, 5940, 300}, 9.75, true, kNavy);
    purposeLabel = text("Label3",
                  QStringLiteral("Mental arithmetic, fractions, decimals and percentages, and "
                                 "telling the time, for primary-school children."),
                  {240, 2220, 5700, 480}, 9.75, false, kNavy);
    licenceLabel = text("Label4",
                  QStringLiteral("Free software under the %1. From %2.")
                      .arg(kLicence, kWhereItLives),
                  {240, 2820, 5700, 480}, 9.75, false, kNavy);
    creditsLabel = text("Label5",
                  QStringLiteral("The spoken numbers and times were recorded with %1; the "
                                 "sound effects and music were made with SoX. The text is set "
                                 "in %2. Built with Qt and SDL.")
                      .arg(kVoiceCredit, kFontCredit),
                  {240, 3420, 5700, 960}, 9, false, Qt::black);
    // Support: where to find help and report a problem, and the version to
    // quote when doing so.
    supportLabel = text("Label6",
                  QStringLiteral("Help and news: %1\nTo report a problem, say that you have "
                                 "version %2 and write to: %3")
                      .arg(homePage(), programVersion(), bugTracker()),
                  {240, 4440, 5700, 780}, 9, false, kNavy);
    // Selectable text lets the user copy the version and address to quote. Because `addLabel` sets
    // plain text, the addresses show as text, not links.
    supportLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    okButton = addButton(QStringLiteral("Command1"), QStringLiteral("OK"),
                         {2550, 5340, 1095, 375});
    // As the default button wired to `accept`, OK is what Enter triggers, so Enter closes the box.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::load()
{
    // `place` sizes the window to its finished controls first; the focus is set afterwards.
    place();
    okButton->setFocus();
}

}  // namespace qm
