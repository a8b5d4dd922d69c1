#pragma once

// What the pages and the live page's switch agree on, classic and modern alike: a page marks
// each submenu with the attribute SubmenuMarker, and shows every submenu open while its <html>
// has the class OpenSubmenusClass.
inline constexpr char SubmenuMarker[] = "data-zelkor-submenu";
inline constexpr char OpenSubmenusClass[] = "zelkor-open-submenus";
