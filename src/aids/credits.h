#pragma once
// What the About box and the other programs page say about the program:
// its version, licence, where it lives and what it builds on. Each is
// written once here.

#include <QString>

namespace qm {

QString programVersion();  // from the build
QString homePage();        // from the build
QString bugTracker();      // from the build: where problems are reported

inline const QString kProgramName = QStringLiteral("Quillomath");
inline const QString kLicence =
    QStringLiteral("GNU General Public License, version 3 or later");
inline const QString kWhereItLives = QStringLiteral("the Quillomath source repository");
// The voice the spoken numbers and times were recorded with.
inline const QString kVoiceCredit =
    QStringLiteral("Festival's \"slt\" voice (Carnegie Mellon University)");
inline const QString kFontCredit =
    QStringLiteral("the Liberation fonts (Liberation Sans and Liberation Serif)");

}  // namespace qm
