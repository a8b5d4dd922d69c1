#include "pages/ModernScript.h"

namespace {
// A button shows its over picture while it is hovered or keyboard-focused, and the highlight
// shows the button entered or focused last; leaving one of the two hands the highlight back to
// the button that still holds the other, and otherwise keeps it, as leaving always did.
// Focus from a pointer or a tap (not :focus-visible) shows nothing, so that a tap's picture
// never stays in its over state. A click (Enter and taps too) shows the on-click picture and
// reloads the banner and bottom regions while the link opens in main. The highlight takes the
// size of the picture it shows, so that nothing around it is laid out twice.
constexpr char16_t Script[] = uR"((function () {
  "use strict";
  var highlight = document.querySelector(".menu .highlight");
  var edges = document.querySelectorAll("iframe[name=banner], iframe[name=bottom]");
  var hovered = null, focused = null, latest = null;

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
  function preload(state) {
    if (!state || !state.src) return;
    var urls = [state.src];
    if (state.srcset) state.srcset.split(", ").forEach(function (candidate) { urls.push(candidate.split(" ")[0]); });
    urls.forEach(function (url) { new Image().src = url; });
  }
  function showHighlight(button) {
    if (!highlight || !button || !button.light) return;
    highlight.hidden = !button.light.src;
    if (!button.light.src) return;
    size(highlight, "width", button.light.width);
    size(highlight, "height", button.light.height);
    show(highlight, button.light);
  }
  function refresh(button) {
    var active = button.over && (button === hovered || button === focused);
    show(button.picture, active ? button.over : button.normal);
    showHighlight(latest);
  }

  Array.prototype.forEach.call(document.querySelectorAll(".menu li > *"), function (link) {
    var picture = link.querySelector("img");
    var button = {
      picture: picture,
      normal: { src: picture.getAttribute("src"), srcset: picture.getAttribute("srcset") },
      over: stateOf(link, "data-over"),
      click: stateOf(link, "data-click"),
      light: stateOf(link, "data-highlight")
    };
    [button.over, button.click, button.light].forEach(preload);

    function enter() { hovered = latest = button; refresh(button); }
    function leave() {
      if (hovered === button) hovered = null;
      if (latest === button && focused) latest = focused;
      refresh(button);
    }
    function focus() { if (link.matches(":focus-visible")) { focused = latest = button; refresh(button); } }
    function blur() {
      if (focused === button) focused = null;
      if (latest === button && hovered) latest = hovered;
      refresh(button);
    }

    link.addEventListener("pointerenter", enter);
    link.addEventListener("pointerleave", leave);
    link.addEventListener("focus", focus);
    link.addEventListener("blur", blur);
    link.addEventListener("click", function () {
      if (button.click) show(picture, button.click);
      Array.prototype.forEach.call(edges, function (frame) { frame.src = frame.getAttribute("src"); });
    });
    // A page brought back from the history shows no state of the click that left it.
    addEventListener("pageshow", function (event) {
      if (event.persisted) { hovered = focused = null; show(picture, button.normal); }
    });
  });
})();)";
} // namespace

PageText modernScript()
{
    PageText script;
    script.lines(Script);
    return script;
}
