#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// How much of a page tells whether it is in UTF-8.
inline constexpr qint64 UTF8CheckBytes = 64 * 1024;

// A file that a live-test request may read, and the type it is sent as.
struct ServedFile {
    QString path;
    QByteArray contentType;
};

// The file that urlPath (decoded, such as "/<prefix>/~index.htm") names: only a regular file
// inside folder, symbolic links resolved, under the secret prefix, with no name on the way
// that starts with a dot, of a type that menu pages use (htm, html, gif, jpg, jpeg, png, css,
// js). A page whose first UTF8CheckBytes are valid UTF-8 is sent with that charset. Anything else names none.
std::optional<ServedFile> servedFile(const QString &folder, const QString &prefix, const QString &urlPath);

// The scratch page, beside "~index.htm", that sends the browser on to the served address.
inline constexpr char ForwardingPageName[] = "~live-test.htm";
QByteArray forwardingPageText(const QUrl &address);

// The name under the prefix of the event stream that tells the open pages to reload.
inline constexpr char EventStreamName[] = "~events";

// What a tab shows at its top once the server has told it to stop following the event stream.
inline constexpr char NoLongerFollowingLine[] =
    "This tab no longer follows the edits (too many open); reload it to follow again.";

// page as the live test serves it: with a script that follows the event stream and reloads the
// whole page, frames and all, at each "reload", and at "stop" says that it no longer follows;
// only the top page opens the stream. The script
// goes before "</head>", else before the first "<body" or "<frameset" (nothing runs after a
// frameset), else at the end.
QByteArray withReloadScript(const QByteArray &page, const QString &prefix);

// 128 random bits from the system's source, as 32 hexadecimal digits: a prefix nobody guesses.
QString unguessableToken();
