#include "pages/ModernSubmenuScript.h"

#include "pages/SubmenuSwitch.h"

namespace {
// A click, Enter or Space on a toggle opens its submenu and closes it again; Escape closes it and
// hands the focus back to the toggle when it was inside; the focus leaving the parent and a press
// outside it close it too. A pointer that rests on a parent opens its submenu after OpenDelay and
// leaving parent and submenu closes it after CloseDelay, unless a click has opened it or kept it
// open; on a narrow screen, where a submenu opens in the flow and would move what the pointer is
// on, only a click opens it. An open submenu is placed beside or below its parent, inside the
// window, each time the page scrolls or changes size.
constexpr char16_t Script[] = uR"js((function () {
  "use strict";
  var OpenDelay = 200, CloseDelay = 400;
  var nav = document.querySelector(".menu");
  var root = document.documentElement;
  var narrow = matchMedia("(max-width: 40em)");
  var entries = [], open = null;
  // Run again on the same page (the live test does, after a change in place), it takes over from
  // the run before, whose listeners would else answer each event a second time.
  if (window.zelkorSubmenus) window.zelkorSubmenus.abort();
  var listening = new AbortController(), options = { signal: listening.signal };
  window.zelkorSubmenus = listening;

  function allOpen() { return root.classList.contains("OPEN_SUBMENUS"); }
  function place(entry) {
    var list = entry.list;
    if (list.hidden || narrow.matches) return;
    var box = entry.item.getBoundingClientRect();
    var rtl = getComputedStyle(nav).direction === "rtl";
    var width = list.offsetWidth, height = list.offsetHeight;
    var left, top;
    if (nav.classList.contains("vertical")) {
      top = box.top;
      left = rtl ? box.left - width : box.right;
    } else {
      top = box.bottom;
      left = rtl ? box.right - width : box.left;
    }
    list.style.left = Math.max(0, Math.min(left, root.clientWidth - width)) + "px";
    list.style.top = Math.max(0, Math.min(top, root.clientHeight - height)) + "px";
  }
  function show(entry, shown) {
    entry.list.hidden = !shown;
    entry.toggle.setAttribute("aria-expanded", String(shown));
    place(entry);
  }
  function close(entry) {
    clearTimeout(entry.timer);
    entry.pinned = false;
    if (open === entry) open = null;
    if (!allOpen()) show(entry, false);
  }
  function openOne(entry, pinned) {
    clearTimeout(entry.timer);
    if (open && open !== entry) close(open);
    open = entry;
    entry.pinned = entry.pinned || pinned;
    show(entry, true);
  }
  function showAll() {
    entries.forEach(function (entry) { show(entry, allOpen() || entry === open); });
  }
  function placeAll() {
    entries.forEach(place);
  }
  function markCurrent() {
    entries.forEach(function (entry) {
      entry.item.classList.toggle("holds-current", !!entry.list.querySelector("[aria-current]:not([aria-current=false])"));
    });
  }

  Array.prototype.forEach.call(nav.querySelectorAll("li.parent > [aria-controls]"), function (toggle) {
    var entry = { toggle: toggle, item: toggle.parentNode, list: document.getElementById(toggle.getAttribute("aria-controls")),
      timer: 0, pinned: false };
    entries.push(entry);
    toggle.addEventListener("click", function () {
      if (open === entry && entry.pinned) close(entry);
      else openOne(entry, true);
    }, options);
    entry.item.addEventListener("pointerenter", function (event) {
      if (event.pointerType === "touch" || narrow.matches) return;
      clearTimeout(entry.timer);
      if (open !== entry) entry.timer = setTimeout(function () { openOne(entry, false); }, OpenDelay);
    }, options);
    entry.item.addEventListener("pointerleave", function (event) {
      if (event.pointerType === "touch") return;
      clearTimeout(entry.timer);
      if (open === entry && !entry.pinned) entry.timer = setTimeout(function () { close(entry); }, CloseDelay);
    }, options);
    // With frames the menu stays when a sub-link opens its page in main, and so would the submenu.
    entry.list.addEventListener("click", function (event) {
      var link = event.target.closest("a");
      if (!link || link.target !== "main" || event.button || event.ctrlKey || event.shiftKey || event.metaKey || event.altKey)
        return;
      close(entry);
      toggle.focus();
    }, options);
    entry.item.addEventListener("focusout", function (event) {
      var to = event.relatedTarget;
      if (open !== entry || (to && entry.item.contains(to)) || (!to && !document.hasFocus())) return;
      close(entry);
    }, options);
  });

  document.addEventListener("keydown", function (event) {
    if (event.key !== "Escape" || !open || allOpen()) return;
    var entry = open, inside = entry.item.contains(document.activeElement);
    close(entry);
    if (inside) entry.toggle.focus();
  }, options);
  document.addEventListener("pointerdown", function (event) {
    if (open && !open.item.contains(event.target)) close(open);
  }, options);
  addEventListener("scroll", placeAll, { capture: true, signal: listening.signal });
  addEventListener("resize", placeAll, options);
  narrow.addEventListener("change", placeAll, options);
  var observers = [new MutationObserver(showAll), new MutationObserver(markCurrent)];
  observers[0].observe(root, { attributes: true, attributeFilter: ["class"] });
  observers[1].observe(nav, { subtree: true, attributeFilter: ["aria-current"] });
  listening.signal.addEventListener("abort", function () {
    observers.forEach(function (observer) { observer.disconnect(); });
    entries.forEach(function (entry) { clearTimeout(entry.timer); });
  });
  nav.classList.add("submenus-scripted");
  showAll();
  markCurrent();
})();)js";
} // namespace

void appendModernSubmenuScript(PageText &script)
{
    script.lines(QString::fromUtf16(Script).replace(QStringLiteral("OPEN_SUBMENUS"),
                                                    QLatin1String(OpenSubmenusClass)));
}
