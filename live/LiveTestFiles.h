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
// The name under the prefix of the check's findings, as JSON.
inline constexpr char FindingsName[] = "~findings";

// What a tab shows at its top once the server has told it to stop following the event stream.
inline constexpr char NoLongerFollowingLine[] =
    "This tab no longer follows the edits (too many open); reload it to follow again.";

// The name under the prefix of the reload script (reloadScriptText) that every page loads.
inline constexpr char ReloadScriptName[] = "~live.js";

// page as the live test serves it: loading a script that follows the event stream and reloads the
// whole page, frames and all, at each "reload", and at "stop" says that it no longer follows;
// only the top page opens the stream. The script
// goes before "</head>", else before the first "<body" or "<frameset" (nothing runs after a
// frameset), else at the end.
// The script also shows the check's findings, which it takes from FindingsName under the prefix
// (LiveTestServing::setFindings), in a bar at the top of the page (a frameset's: in its first
// frame) that the user can dismiss.
QByteArray withReloadScript(const QByteArray &page, const QString &prefix);
QByteArray reloadScriptText(const QString &prefix);

// A modern page of a live test or preview (a scratch page in HTML5), which the server sends under
// StrictPolicy as well, so that the test shows what a site with that policy shows: every page,
// style sheet, script and picture from the site itself, none inline.
bool isStrictPage(const QString &name, const QByteArray &page);
inline constexpr char StrictPolicy[] = "Content-Security-Policy: default-src 'self'\r\n";

// 128 random bits from the system's source, as 32 hexadecimal digits: a prefix nobody guesses.
QString unguessableToken();
