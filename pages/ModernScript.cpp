#include "pages/ModernScript.h"

#include "model/Submenus.h"
#include "pages/ModernSubmenuScript.h"

namespace {
// A button shows its over picture while it is hovered or keyboard-focused, and the highlight
// shows the button entered or focused last; leaving one of the two hands the highlight back to
// the button that still holds the other, and otherwise keeps it, as leaving always did.
// Focus from a pointer or a tap (not :focus-visible) shows nothing, so that a tap's picture
// never stays in its over state. A click (Enter and taps too) shows the on-click picture and
// reloads the banner and bottom regions while the link opens in main. The highlight takes the
// size of the picture it shows, so that nothing around it is laid out twice. Every swap gives the
// srcset with the src, so that a screen gets its own density of each state and only that.
// With frames, the link whose page main shows is the current one (aria-current="page"): it
// keeps its over picture, and the highlight comes back to it. A click makes its link current at
// once; each page main loads then names its own link, where main's address can be read; a
// submenu's parent shows its over picture while its submenu holds the current link. On a
// narrow screen a menu taller than the screen folds behind the menu button, which shows it again.
constexpr char16_t Script[] = uR"js((function () {
  "use strict";
  var highlight = document.querySelector(".menu .highlight");
  var edges = document.querySelectorAll("iframe[name=banner], iframe[name=bottom]");
  var main = document.querySelector("iframe[name=main]");
  var buttons = [];
  var hovered = null, focused = null, latest = null, current = null;

  function stateOf(element, prefix) {
    var src = element.getAttribute(prefix);
    return src === null ? null : { src: src, srcset: element.getAttribute(prefix + "-srcset"),
      width: element.getAttribute(prefix + "-width"), height: element.getAttribute(prefix + "-height") };
  }
  function size(picture, name, value) {
    if (value) picture.setAttribute(name, value);
    else picture.removeAttribute(name);
  }
  function show(picture, state) {
    if (state.srcset) picture.srcset = state.srcset;
    else picture.removeAttribute("srcset");
    picture.src = state.src;
  }
  // The browser picks the candidate for the screen, as it will for the picture shown.
  function preload(state) {
    if (!state || !state.src) return;
    var image = new Image();
    if (state.srcset) image.srcset = state.srcset;
    image.src = state.src;
  }
  function showHighlight(button) {
    if (!highlight || !button || !button.light) return;
    highlight.hidden = !button.light.src;
    if (!button.light.src) return;
    size(highlight, "width", button.light.width);
    size(highlight, "height", button.light.height);
    show(highlight, button.light);
  }
  // The current link lights its submenu's parent too.
  function holdsCurrent(button) {
    var item = button.link.parentNode;
    return !!current && current !== button && item.classList.contains("parent") && item.contains(current.link);
  }
  function refresh(button) {
    var active = button.over && (button === hovered || button === focused || button === current || holdsCurrent(button));
    show(button.picture, active ? button.over : button.normal);
    showHighlight(latest);
  }
  function makeCurrent(button) {
    if (button === current) return;
    current = button;
    buttons.forEach(function (other) {
      if (other === button) other.link.setAttribute("aria-current", "page");
      else other.link.removeAttribute("aria-current");
    });
    if (button && !hovered && !focused) latest = button;
    buttons.forEach(refresh);
  }
  // The link of the page main shows, by its address without the fragment; null for another page
  // of the site, undefined where the address cannot be read (another site's page).
  function linkOfMain() {
    var address;
    try { address = main.contentWindow.location.href; } catch (e) { return undefined; }
    if (address === "about:blank") return undefined;
    address = address.split("#")[0];
    var found = null;
    buttons.forEach(function (button) { if (button.link.href && button.link.href.split("#")[0] === address) found = button; });
    return found;
  }

  Array.prototype.forEach.call(document.querySelectorAll(".menu li > :not(ul, .more)"), function (link) {
    var picture = link.querySelector("img");
    var button = {
      link: link,
      picture: picture,
      normal: { src: picture.getAttribute("src"), srcset: picture.getAttribute("srcset") },
      over: stateOf(link, "data-over"),
      click: stateOf(link, "data-click"),
      light: stateOf(link, "data-highlight")
    };
    buttons.push(button);
    [button.over, button.click, button.light].forEach(preload);

    function enter() { hovered = latest = button; refresh(button); }
    function leave() {
      if (hovered === button) hovered = null;
      if (latest === button) latest = focused || current || latest;
      refresh(button);
    }
    function focus() { if (link.matches(":focus-visible")) { focused = latest = button; refresh(button); } }
    function blur() {
      if (focused === button) focused = null;
      if (latest === button) latest = hovered || current || latest;
      refresh(button);
    }

    link.addEventListener("pointerenter", enter);
    link.addEventListener("pointerleave", leave);
    link.addEventListener("focus", focus);
    link.addEventListener("blur", blur);
    link.addEventListener("click", function () {
      if (main && link.href) makeCurrent(button);
      if (button.click) show(picture, button.click);
      Array.prototype.forEach.call(edges, function (frame) { frame.src = frame.getAttribute("src"); });
    });
    // A page brought back from the history shows no state of the click that left it.
    addEventListener("pageshow", function (event) {
      if (event.persisted) { hovered = focused = null; refresh(button); }
    });
    if (link.getAttribute("aria-current") === "page") current = latest = button;
  });
  if (current) buttons.forEach(refresh);

  // On a narrow screen a menu longer than the screen is high folds behind its button.
  var nav = document.querySelector(".menu");
  var toggle = nav && nav.querySelector(".menu-button");
  var narrow = matchMedia("(max-width: 40em)");
  function expand(open) {
    nav.classList.toggle("folded", !open);
    toggle.setAttribute("aria-expanded", open ? "true" : "false");
  }
  function fold() {
    expand(true);
    var long = narrow.matches && nav.querySelector("ul").offsetHeight > innerHeight;
    toggle.hidden = !long;
    if (long) expand(false);
  }
  if (toggle) {
    toggle.addEventListener("click", function () { expand(nav.classList.contains("folded")); });
    narrow.addEventListener("change", fold);
    fold();
  }
  if (main) {
    main.addEventListener("load", function () {
      var found = linkOfMain();
      if (found !== undefined) makeCurrent(found);
    });
  }
})();)js";
} // namespace

PageText modernScript(const MenuDescription &menu)
{
    PageText script;
    script.lines(Script);
    if (hasSubmenus(menu.table, menu.buttonCount()))
        appendModernSubmenuScript(script);
    return script;
}
