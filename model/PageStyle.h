#pragma once

// Which writer turns a description into pages: the classic pages, or the modern ones (HTML5,
// keyboard and touch, 2x pictures, frame layouts as regions of one page).
enum class PageStyle { Classic, Modern };
