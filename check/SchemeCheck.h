#pragma once

#include "check/PageCheck.h"
#include "scheme/MenuFile.h"
#include "scheme/SchemeFile.h"

#include <QStringList>

struct SchemeCheck {
    // One line per finding in the form compilers use, SCHEME:LINE: error: ..., then the summary.
    QStringList lines;
    int errors = 0;
    int warnings = 0;
};

// The pages a scheme or a document gives in the layout, checked; every finding names the line of
// its field. A document's unknown keys are warnings, and so is a page without a title of its own;
// moreWarnings (lines of their own, the looks' for one) count among them, before the summary.
SchemeCheck checkMenuFile(const QString &schemePath, const MenuFile &scheme, FrameLayout layout,
                          const CheckOptions &options, const QStringList &moreWarnings = {});
// The same of a scheme's content.
SchemeCheck checkScheme(const QString &schemePath, const SchemeContent &scheme, FrameLayout layout,
                        const CheckOptions &options);

// 0 without an error, 1 with one; strict counts warnings as errors.
int checkExitCode(const SchemeCheck &check, bool strict);
