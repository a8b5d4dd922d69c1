/*
 * Decides what a live-test request may read and prepares what the browser gets. A request path
 * passes through servedFile, which checks the name first and the resolved file on disk after, and
 * yields a path with its content type or nothing. Pages then get a script tag from
 * withReloadScript, and reloadScriptText supplies the script that the tag loads, so both must be
 * given the same prefix. The prefix itself can come from unguessableToken.
 */
#include "live/LiveTestFiles.h"

#include "pages/PageText.h"
#include "pages/SubmenuSwitch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <array>

namespace {
// The kinds a menu page uses: pages, the pictures a browser shows, style sheets and scripts.
QByteArray contentTypeOf(const QString &fileName)
{
    // This table is also the list of what may be served: a suffix that is not here gives an empty
    // type, and servedFile refuses the file. A new kind of file needs a row here before a page can
    // load it.
    static const struct {
        const char *suffix;
        const char *type;
    } kinds[] = {
        {"htm", "text/html"},      {"html", "text/html"}, {"gif", "image/gif"},    {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},    {"png", "image/png"},  {"webp", "image/webp"},  {"svg", "image/svg+xml"},
        {"avif", "image/avif"},    {"bmp", "image/bmp"},  {"ico", "image/x-icon"}, {"css", "text/css"},
        {"js", "text/javascript"},
    };
    // Only the part after the last dot counts, in any case: "Page.HTM" gives text/html, while
    // "page.htm.bak" gives "bak" and so no type.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto &kind : kinds) {
        if (suffix == QLatin1String(kind.suffix))
            return kind.type;
    }
    return {};
}

// No dot files or dot folders: ".", "..", ".git", ".hidden".
bool isPlainName(QStringView segment)
{
    // An empty segment comes from a doubled or trailing slash, so "a//b.gif" and "pages/" are
    // refused as well. A null character is refused because system calls end a path there, and the
    // name checked would not be the name opened.
    return !segment.isEmpty() && !segment.startsWith(QLatin1Char('.')) && !segment.contains(QChar(0));
}

// Judged by its first UTF8CheckBytes: a page of any size costs one read, and a character cut at
// their end still counts as whole.
bool isUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(UTF8CheckBytes);
    QStringDecoder decode(QStringConverter::Utf8);
    // The decoder decodes only what is turned into a QString; a cut character waits in its state.
    static_cast<void>(QString(decode(start)));
    // A read that fails part way could leave valid bytes behind, so the file's error counts too.
    // An empty file passes as UTF-8.
    return !decode.hasError() && file.error() == QFileDevice::NoError;
}
} // namespace

std::optional<ServedFile> servedFile(const QString &folder, const QString &prefix, const QString &urlPath)
{
    // With the prefix "ab" the path must start with "/ab/", and "/ab/~index.htm" leaves
    // "~index.htm". An empty prefix is refused, since it would leave the files under no secret at
    // all.
    const QString start = QLatin1Char('/') + prefix + QLatin1Char('/');
    if (prefix.isEmpty() || !urlPath.startsWith(start))
        return std::nullopt;
    // The path comes in decoded, so a slash or dot that was percent-encoded in the request is
    // split and judged here like a plain one. This happens before the disk is touched.
    const QStringList segments = urlPath.mid(start.size()).split(QLatin1Char('/'));
    if (!std::all_of(segments.begin(), segments.end(), isPlainName))
        return std::nullopt;
    // The type comes from the requested name for now; the resolved file has to agree with it
    // further down.
    QByteArray contentType = contentTypeOf(segments.last());
    if (contentType.isEmpty())
        return std::nullopt;

    // Links in the folder's own path are resolved too, since the target is compared in its
    // resolved form. The result is empty when the folder does not exist.
    QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return std::nullopt;
    // Without the closing slash, a root of "/tmp/live" would also match "/tmp/live2/a.htm". The
    // root of the file system already ends in one and must not get a second.
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QFileInfo target(QDir(folder).filePath(segments.join(QLatin1Char('/'))));
    // Empty for a missing file or a link that leads nowhere, which the next test turns into no
    // file.
    const QString resolved = target.canonicalFilePath();
    // A link may lead elsewhere in the folder, but not out of it nor into a dot folder.
    if (resolved.isEmpty() || !resolved.startsWith(root) || !target.isFile())
        return std::nullopt;
    // The name rules are applied again to where the links led. A link "a.htm" to "notes.txt" fails
    // because the types differ, while one to "b.html" passes because both are text/html.
    const QStringList resolvedSegments = resolved.mid(root.size()).split(QLatin1Char('/'));
    if (!std::all_of(resolvedSegments.begin(), resolvedSegments.end(), isPlainName) ||
        contentTypeOf(resolved) != contentType)
        return std::nullopt;
    // A page of ours is always in the pages' encoding; a page of the user's that is not keeps
    // the declaration it makes itself.
    if (contentType == "text/html" && isUtf8(resolved))
        contentType += QByteArray("; charset=") + PageCharset;
    // The resolved path is handed back rather than the requested one, so the caller gets the path
    // that the checks were made on.
    return ServedFile{resolved, contentType};
}

QByteArray forwardingPageText(const QUrl &address)
{
    // Encoded as a URL first and escaped for HTML second, since it goes inside two quoted
    // attributes: an ampersand between query items becomes "&amp;" and a quote cannot end the
    // attribute early.
    const QByteArray target = address.toString(QUrl::FullyEncoded).toHtmlEscaped().toUtf8();
    // The refresh after 0 seconds does the forwarding; the link in the body serves a browser that
    // does not follow it.
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"refresh\" content=\"0; url=" +
           target + "\">\n<title>Zelkor live test</title></head>\n<body><a href=\"" + target +
           "\">Open the live test</a></body></html>\n";
}

namespace {
// The script the live test has every page it sends load. In the top page it follows the event
// stream. "reload" names the pages that changed ("reload": all): each open window (the page and its
// frames) that shows one fetches it anew and compares the two documents node for node; where every
// one keeps its structure (the same elements, texts and comments in the same places, scripts that
// differ only inside their strings), the attributes and texts that changed are set, the scripts
// run again so that their tables follow, and nothing reloads, so focus and scroll stay. A changed
// style sheet is fetched anew by the pages that link it. Anything else reloads the whole page,
// every frame with it. It sets no inline style and runs no text as a script in a page that
// holds none, so that a page under a strict Content-Security-Policy follows as any other.
constexpr char ReloadScript[] = R"js((function () {
function showFindings(d) {
  fetch("/PREFIX/~findings", { cache: "no-store" }).then(function (answer) { return answer.json(); })
    .then(function (findings) { if (findings.length) showBar(d, findings); }).catch(function () {});
}
// The live test's own element over the page, its insides in a shadow root that the page's styles
// do not reach, marked so that a change in place passes over it.
function liveHost(d, mark, place, css, html) {
  var host = d.createElement("div");
  host.setAttribute(mark, "");
  host.style.cssText = "all:initial;position:fixed;z-index:2147483647;" + place;
  var root = host.attachShadow({ mode: "open" });
  var sheet = new CSSStyleSheet();
  sheet.replaceSync(css);
  root.adoptedStyleSheets = [sheet];
  root.innerHTML = html;
  return host;
}
function showBar(d, findings) {
  var errors = 0, warnings = 0;
  findings.forEach(function (group) { group.findings.forEach(function (f) { f.error ? errors++ : warnings++; }); });
  var counted = function (n, one, many) { return n + " " + (n === 1 ? one : many); };
  // The menu beneath still takes the pointer: only the bar's button does not let it through.
  var host = liveHost(d, "data-live-findings", "top:0;left:0;right:0;pointer-events:none",
    ".bar{font:13px/1.4 sans-serif;color:#000;background:#FFF4CE;border-bottom:2px solid #C80;" +
    "padding:6px 10px;max-height:40vh;overflow:auto;opacity:.92}.summary{margin:0 0 4px;font-weight:bold}" +
    "h2{font-size:13px;margin:6px 0 2px}ul{margin:0;padding-left:20px}li{overflow-wrap:anywhere}" +
    ".error{color:#A00000}button{float:right;font:inherit;pointer-events:auto}",
    "<div class=bar role=alert><button type=button>Dismiss</button><p class=summary></p></div>");
  var root = host.shadowRoot, bar = root.querySelector(".bar");
  root.querySelector(".summary").textContent = "The check found " + (errors && warnings
    ? counted(errors, "error", "errors") + " and " + counted(warnings, "warning", "warnings")
    : errors ? counted(errors, "error", "errors") : counted(warnings, "warning", "warnings")) + " in these pages.";
  findings.forEach(function (group) {
    var heading = d.createElement("h2"), list = d.createElement("ul");
    heading.textContent = group.heading;
    group.findings.forEach(function (f) {
      var item = d.createElement("li");
      item.textContent = (f.error ? "Error: " : "Warning: ") + f.text;
      if (f.error) item.className = "error";
      list.appendChild(item);
    });
    bar.appendChild(heading);
    bar.appendChild(list);
  });
  root.querySelector("button").addEventListener("click", function () { host.remove(); });
  d.documentElement.appendChild(host);
}
// A frameset has no room for the bar: its first frame shows it.
function whenLoaded(show) { document.addEventListener("DOMContentLoaded", show); }
if (window.top !== window) {
  whenLoaded(function () {
    if (window.parent === window.top && window.top.frames[0] === window &&
        window.top.document.body && window.top.document.body.nodeName === "FRAMESET") showFindings(document);
  });
}
// A page with submenus (elements marked SUBMENU_MARKER) gets a switch that shows every one
// open, by the class OPEN_SUBMENUS on the <html> of each page of the tab; the choice lasts the tab.
function openAllChosen() {
  try { return sessionStorage.getItem("OPEN_SUBMENUS") === "1"; } catch (e) { return false; }
}
function showOpenAll(d) { d.documentElement.classList.toggle("OPEN_SUBMENUS", openAllChosen()); }
function chooseOpenAll(open) {
  try { sessionStorage.setItem("OPEN_SUBMENUS", open ? "1" : "0"); } catch (e) {}
  windows(window.top, []).forEach(function (w) { try { showOpenAll(w.document); } catch (e) {} });
}
function showOpenAllSwitch(d) {
  if (!d.querySelector("[SUBMENU_MARKER]")) return;
  var host = liveHost(d, "data-live-switch", "bottom:0;right:0",
    "label{display:block;font:13px/1.4 sans-serif;color:#000;background:#FFF4CE;" +
    "border:solid #C80;border-width:2px 0 0 2px;padding:4px 8px;opacity:.92}",
    "<label><input type=checkbox> Open every submenu</label>");
  var box = host.shadowRoot.querySelector("input");
  box.checked = openAllChosen();
  box.addEventListener("change", function () { chooseOpenAll(box.checked); });
  d.documentElement.appendChild(host);
}
showOpenAll(document);
whenLoaded(function () { showOpenAllSwitch(document); });
if (window.top!==window || !window.EventSource) return;
whenLoaded(function () { if (document.body && document.body.nodeName !== "FRAMESET") showFindings(document); });
var stream = new EventSource("/PREFIX/~events");
function windows(w, all) {
  all.push(w);
  for (var i = 0; i < w.frames.length; i++) windows(w.frames[i], all);
  return all;
}
function pageName(w) { return decodeURIComponent(w.location.pathname.split("/").pop()); }
function unquoted(text) { return text.replace(/"[^"\n]*"/g, '""'); }
// The findings' bar and the submenus' switch are the live test's, in no page.
function children(node) {
  return Array.prototype.filter.call(node.childNodes, function (n) {
    return !(n.nodeType === 1 && (n.hasAttribute("data-live-findings") || n.hasAttribute("data-live-switch")));
  });
}
function plan(live, fresh, steps) {
  if (live.nodeType !== fresh.nodeType || live.nodeName !== fresh.nodeName) return false;
  if (live.nodeType === 3 || live.nodeType === 8) {
    if (live.data !== fresh.data) steps.push([live, null, fresh.data]);
    return true;
  }
  if (live.nodeType === 10) return live.name === fresh.name && live.publicId === fresh.publicId;
  if (live.nodeType === 1) {
    var i, a;
    for (i = 0; i < fresh.attributes.length; i++) {
      a = fresh.attributes[i];
      if (live.getAttribute(a.name) !== a.value) steps.push([live, a.name, a.value]);
    }
    for (i = 0; i < live.attributes.length; i++) {
      a = live.attributes[i];
      if (!fresh.hasAttribute(a.name)) steps.push([live, a.name, null]);
    }
    if (live.nodeName === "SCRIPT") {
      if (live.text === fresh.text) return true;
      steps.push([live, null, fresh.text]);
      return unquoted(live.text) === unquoted(fresh.text);
    }
  }
  var l = children(live), f = children(fresh);
  if (l.length !== f.length) return false;
  for (var k = 0; k < l.length; k++) if (!plan(l[k], f[k], steps)) return false;
  return true;
}
function update(w, steps) {
  var d = w.document;
  steps.forEach(function (step) {
    var node = step[0];
    if (step[1] === null) node.nodeType === 1 ? node.text = step[2] : node.data = step[2];
    else if (step[2] === null) node.removeAttribute(step[1]);
    else node.setAttribute(step[1], step[2]);
  });
  showOpenAll(d);
  // The links a menu's script gave handlers to start without them, as in a fresh page.
  Array.prototype.forEach.call(d.querySelectorAll(".menu a"), function (link) {
    var copy = link.cloneNode(true), focused = d.activeElement === link;
    link.replaceWith(copy);
    if (focused) copy.focus({ preventScroll: true });
  });
  Array.prototype.forEach.call(d.querySelectorAll("script"), function (script) {
    if (!script.src) return w.eval(script.text);
    if (new URL(script.src).pathname === "/PREFIX/SELF") return;
    var again = d.createElement("script");
    again.setAttribute("src", script.getAttribute("src"));
    script.replaceWith(again);
  });
}
function isSheet(name) { return /\.css$/i.test(name); }
// A style sheet takes its new rules in place, so that the link, and the page, stay as they were;
// fetched first, so that they come with the pages' own changes.
function freshSheets(names) {
  var links = [];
  windows(window, []).forEach(function (w) {
    Array.prototype.forEach.call(w.document.querySelectorAll("link[rel~=stylesheet]"), function (link) {
      if (link.sheet && names.indexOf(decodeURIComponent(new URL(link.href).pathname.split("/").pop())) >= 0)
        links.push({ w: w, link: link });
    });
  });
  return Promise.all(links.map(function (found) {
    return fetch(found.link.href, { cache: "no-store" }).then(function (answer) {
      if (!answer.ok) throw answer.status;
      return answer.text();
    }).then(function (text) {
      return function () {
        var fresh = new found.w.CSSStyleSheet(), sheet = found.link.sheet;
        fresh.replaceSync(text);
        while (sheet.cssRules.length) sheet.deleteRule(0);
        Array.prototype.forEach.call(fresh.cssRules, function (rule, k) { sheet.insertRule(rule.cssText, k); });
      };
    });
  }));
}
function fetched(w) {
  if (w.document.readyState !== "complete") return Promise.reject();
  return fetch(w.location.href, { cache: "no-store" }).then(function (answer) {
    if (!answer.ok) throw answer.status;
    return answer.arrayBuffer();
  }).then(function (bytes) {
    var text = new TextDecoder(w.document.characterSet).decode(bytes), steps = [];
    if (!plan(w.document, new DOMParser().parseFromString(text, "text/html"), steps)) throw "structure";
    return { w: w, steps: steps };
  });
}
stream.addEventListener("reload", function (event) {
  if (event.data === "reload") return location.reload();
  var names = event.data.split(" ");
  var shown = windows(window, []).filter(function (w) { return names.indexOf(pageName(w)) >= 0; });
  Promise.all([Promise.all(shown.map(fetched)), freshSheets(names.filter(isSheet))]).then(function (fresh) {
    fresh[1].forEach(function (apply) { apply(); });
    fresh[0].forEach(function (p) { if (p.steps.length) update(p.w, p.steps); });
  }).catch(function () { location.reload(); });
});
// A tab told to stop says so at its top: in a frameset, in its first frame.
stream.addEventListener("stop", function () {
  stream.close();
  try {
    var d = document.body && document.body.tagName !== "FRAMESET" ? document : frames[0].document;
    var p = d.createElement("p");
    p.id = "zelkor-no-longer-following";
    p.textContent = "NO_LONGER_FOLLOWING";
    p.style.cssText = "margin:0;padding:4px 8px;background:#FFFFE0;color:#000000;" +
      "font:14px sans-serif;border-bottom:1px solid #808080";
    d.body.insertBefore(p, d.body.firstChild);
  } catch (e) {}
});
})();)js";
} // namespace

// In the script, plan walks the shown and the fetched document side by side and collects steps of
// node, attribute name and new value. A text "Home" that became "Start" gives [node, null,
// "Start"]; a dropped attribute gives null as its value. Scripts are compared with their
// double-quoted strings emptied, so x="a" and x="bc" count as the same structure. Nothing is
// applied until the pages and style sheets have all been fetched and planned; a failure before
// that reloads the page with nothing half changed. A window that is still loading counts as such a
// failure.
QByteArray reloadScriptText(const QString &prefix)
{
    // These are plain replacements over the whole text, comments included, and they respect case.
    // New script code must therefore not use one of these capital words for anything else, and an
    // inserted value must not contain a word that a later call replaces. The values land inside
    // double-quoted strings of the script, so a double quote, backslash or line break in one would
    // break it. The prefix and the script's name together also let the script recognise its own
    // tag when it runs a page's scripts again; if it missed it, a second event stream would open.
    return QByteArray(ReloadScript)
        .replace("PREFIX", prefix.toLatin1())
        .replace("SELF", ReloadScriptName)
        .replace("NO_LONGER_FOLLOWING", NoLongerFollowingLine)
        .replace("OPEN_SUBMENUS", OpenSubmenusClass)
        .replace("SUBMENU_MARKER", SubmenuMarker);
}

QByteArray withReloadScript(const QByteArray &page, const QString &prefix)
{
    // Loaded by address and not written inline, so that it also runs in a page sent under
    // StrictPolicy, which allows scripts from the site itself only. For the prefix "ab" the source
    // is "/ab/~live.js".
    const QByteArray script =
        "<script src=\"/" + prefix.toLatin1() + '/' + QByteArray(ReloadScriptName) + "\"></script>";
    // Only searched, never sent. Lowering the case swaps byte for byte, so a position found here
    // is valid in the page itself.
    const QByteArray lower = page.toLower();
    // In the head the script runs before the body is parsed, so the DOMContentLoaded event it
    // waits for is still to come.
    qsizetype place = lower.indexOf("</head>");
    // A frameset's own <noframes> may hold a body, where nothing runs: the earlier mark counts.
    if (place < 0) {
        const qsizetype body = lower.indexOf("<body");
        const qsizetype frameset = lower.indexOf("<frameset");
        // With a frameset at 40 and a body at 90, inside its noframes, the place is 40. With a
        // body at 40 and no frameset it is 40 too. With neither mark it stays negative, and the
        // script goes to the end.
        place = body < 0 || (frameset >= 0 && frameset < body) ? frameset : body;
    }
    // The insertion changes this copy; the caller's page keeps its bytes, which matters where it
    // is compared with a file later.
    QByteArray served = page;
    return served.insert(place < 0 ? page.size() : place, script);
}

bool isStrictPage(const QString &name, const QByteArray &page)
{
    // The doctype must be the very first bytes and in this exact case: a byte order mark, a blank
    // line or "<!doctype html>" makes the page an ordinary one. A page of the user's without the
    // tilde is not strict, whatever its doctype.
    return name.startsWith(QLatin1Char('~')) && page.startsWith("<!DOCTYPE html>");
}

QString unguessableToken()
{
    // Four words of 32 bits make the 128.
    std::array<quint32, 4> bits;
    // Drawn from the system's generator, not from a seeded one whose later values could be worked
    // out from earlier ones.
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    QString token;
    for (quint32 word : bits)
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return token;
}
