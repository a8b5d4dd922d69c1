#pragma once

#include <QStringList>

class QTextStream;

// `zelkor convert [--lossy] IN OUT`: a scheme (.zlk) into a menu document (.zelkor) or back, by
// the names' endings. A scheme that would leave out what the document holds is written only with
// --lossy; what it leaves out is listed on err either way. Exit 0, 1 when nothing was written,
// 2 on a usage error.
int runConvertCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
