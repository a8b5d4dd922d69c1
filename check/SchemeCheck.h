#pragma once

#include "check/PageCheck.h"
#include "scheme/SchemeFile.h"

#include <QStringList>

struct SchemeCheck {
    // One line per finding in the form compilers use, SCHEME:LINE: error: ..., then the summary.
    QStringList lines;
    int errors = 0;
    int warnings = 0;
};

// The pages a scheme gives in the layout, checked; every finding names the scheme line of its
// field, the page's background picture line 1.
SchemeCheck checkScheme(const QString &schemePath, const SchemeContent &scheme, FrameLayout layout,
                        const CheckOptions &options);

// 0 without an error, 1 with one; strict counts warnings as errors.
int checkExitCode(const SchemeCheck &check, bool strict);
