#include "pages/ModernScript.h"

namespace {
// A pointer entering or a keyboard focus shows the over picture and the highlight; leaving or
// losing focus brings back the normal picture and keeps the highlight, as leaving always did.
// Focus from a pointer or a tap (not :focus-visible) shows nothing, so that a tap's picture
// never stays in its over state. A click (Enter and taps too) shows the on-click picture and
// reloads the banner and bottom regions while the link opens in main.
constexpr char16_t Script[] = uR"(<script>
(function () {
  "use strict";
  var highlight = document.querySelector(".menu .highlight");
  var edges = document.querySelectorAll("iframe[name=banner], iframe[name=bottom]");

  function stateOf(element, prefix) {
    var src = element.getAttribute(prefix);
    return src === null ? null : { src: src, srcset: element.getAttribute(prefix + "-srcset") };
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

  Array.prototype.forEach.call(document.querySelectorAll(".menu a"), function (link) {
    var picture = link.querySelector("img");
    var normal = { src: picture.getAttribute("src"), srcset: picture.getAttribute("srcset") };
    var over = stateOf(link, "data-over");
    var click = stateOf(link, "data-click");
    var light = stateOf(link, "data-highlight");
    [over, click, light].forEach(preload);

    function enter() {
      if (over) show(picture, over);
      if (highlight && light) {
        highlight.hidden = !light.src;
        if (light.src) show(highlight, light);
      }
    }
    function leave() { show(picture, normal); }

    link.addEventListener("pointerenter", enter);
    link.addEventListener("pointerleave", leave);
    link.addEventListener("focus", function () { if (link.matches(":focus-visible")) enter(); });
    link.addEventListener("blur", leave);
    link.addEventListener("click", function () {
      if (click) show(picture, click);
      Array.prototype.forEach.call(edges, function (frame) { frame.src = frame.getAttribute("src"); });
    });
    // A page brought back from the history shows no state of the click that left it.
    addEventListener("pageshow", function (event) { if (event.persisted) leave(); });
  });
})();
</script>)";
} // namespace

void appendModernScript(PageText &page)
{
    page.lines(Script);
}
