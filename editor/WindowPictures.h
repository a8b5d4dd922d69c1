#pragma once

#include <QString>

#include <optional>

class MenuModel;
class PageOptions;

// Draws the window's button pictures that are missing from pagesFolder's buttons/ or were drawn
// from another look or label, and puts their names, sizes and fingerprints in the model. Icons
// are named from pagesFolder too. None when nothing was to draw or all went well; else what went
// wrong.
std::optional<QString> drawWindowPicturesFirst(MenuModel &model, const PageOptions &options,
                                               const QString &pagesFolder);
